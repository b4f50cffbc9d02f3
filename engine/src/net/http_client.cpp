#include "engine/net/http_client.hpp"

#include "engine/base/trace.hpp"
#include "net/transfer_pump.hpp"

namespace engine {
namespace {

class HttpGet : public net::Transfer {
 public:
  HttpGet(HttpResponse response, HttpClient::Completion done)
      : response_(std::move(response)), done_(std::move(done)) {}

  bool start(CURL* easy) override {
    const HttpClient& client = HttpClient::instance();
    budget_ = net::ByteBudget(client.maxBodyBytes());
    net::applyLimits(easy, {client.connectTimeout(), client.timeout(), client.maxBodyBytes()});
    curl_easy_setopt(easy, CURLOPT_URL, response_.url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpGet::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    trace::http(response_.url);
    return true;
  }

  void finished(CURLcode result, long status) override {
    response_.status = status;
    response_.error = net::failureText(result, status, budget_);
    response_.succeeded = response_.error.empty();
    if (budget_.exceeded()) response_.body.clear();
    done_(response_);
  }

 private:
  static std::size_t receive(char* data, std::size_t, std::size_t n, void* self) {
    auto* get = static_cast<HttpGet*>(self);
    if (!get->budget_.take(n)) return 0;
    get->response_.body.append(data, n);
    return n;
  }

  HttpResponse response_;
  HttpClient::Completion done_;
  net::ByteBudget budget_{0};
};

}  // namespace

HttpClient& HttpClient::instance() {
  static HttpClient client;
  return client;
}

void HttpClient::get(std::string url, std::string tag, Completion done) {
  HttpResponse response;
  response.url = std::move(url);
  response.tag = std::move(tag);
  net::TransferPump::instance().add(std::make_unique<HttpGet>(std::move(response), std::move(done)));
}

}  // namespace engine

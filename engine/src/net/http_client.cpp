/*
 * Fetches a URL into memory. get() wraps the request in an HttpGet and queues it on the transfer
 * pump; the response carries the URL and tag from the start, gathers the body as pieces arrive,
 * and goes to the completion once its status and error are filled in.
 */
#include "engine/net/http_client.hpp"

#include "engine/base/trace.hpp"
#include "net/transfer_pump.hpp"

namespace engine {
namespace {

class HttpGet : public net::Transfer {
 public:
  HttpGet(HttpResponse response, HttpClient::Completion done)
      : response_(std::move(response)), done_(std::move(done)) {}

  std::optional<net::TransferRequest> start() override {
    // Limits are read as the transfer starts, so changes made while it is queued still apply.
    const HttpClient& client = HttpClient::instance();
    budget_ = net::ByteBudget(client.maxBodyBytes());
    trace::http(response_.url);
    return net::TransferRequest{response_.url,
                                {client.connectTimeout(), client.timeout(), client.maxBodyBytes()},
                                [this](const char* data, std::size_t n) {
                                  if (!budget_.take(n)) return false;
                                  response_.body.append(data, n);
                                  return true;
                                }};
  }

  void finished(const net::TransferEnd& end) override {
    response_.status = end.status;
    response_.error = net::failureText(end, budget_);
    response_.succeeded = response_.error.empty();
    // A body cut off at the limit is dropped; other failures, such as a 404, keep what arrived.
    if (budget_.exceeded()) response_.body.clear();
    done_(response_);
  }

 private:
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

#pragma once

// Plays the real glimmora binary under a script in a fresh data directory and
// reads back its trace, for scenario tests.
//
//   const scenario::Result run = scenario::play(
//       {.script = {R"({"after":{"ev":"scene","name":"MainMenu"},"wait":0.6,"tap":"cookiesOkButton"})",
//                   R"({"wait":0.5,"tap":"play"})"},
//        .seconds = 8});
//   ASSERT_EQ(run.status, 0) << run.err;
//   EXPECT_TRUE(run.trace.find("scene", "name", "GamePlaySceneSelection"));

#include <jansson.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// One trace line, {"t":T,"ev":KIND,...}.
class Event {
 public:
  explicit Event(json_t* object);  // takes the reference
  double t() const;
  std::string kind() const;
  bool has(const char* field) const;
  // The field's value; "" / 0 / false when it is absent or of another type.
  std::string str(const char* field) const;
  double number(const char* field) const;
  bool boolean(const char* field) const;
  json_t* json() const { return json_.get(); }
  // The line as compact JSON, for failure messages.
  std::string text() const;

 private:
  struct Release {
    void operator()(json_t* j) const { json_decref(j); }
  };
  std::unique_ptr<json_t, Release> json_;
};

class Trace {
 public:
  // Every line of the file; a line that is not a JSON object fails the test.
  static Trace read(const std::filesystem::path& file);

  const std::vector<Event>& events() const { return events_; }
  std::vector<const Event*> all(std::string_view kind) const;
  std::vector<const Event*> where(const std::function<bool(const Event&)>& matches) const;
  // The first event of this kind (and with this string field value); null when none.
  const Event* first(std::string_view kind) const;
  const Event* find(std::string_view kind, const char* field, std::string_view value) const;
  // Every line, one per line, for failure messages.
  std::string dump() const;

 private:
  std::vector<Event> events_;
};

// A directory that is removed with everything in it when this goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(TempDir&& other) noexcept;
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Run {
  std::vector<std::string> script = {};   // lines of the script; none: no --script
  double seconds = 10;                    // --seconds; 0 leaves it out
  bool headless = true;
  std::vector<std::string> args = {};     // further flags, after the harness's own
  std::vector<std::string> wrapper = {};  // command that runs the binary, such as {"tests/support/with-xvfb"}
  std::vector<std::string> env = {};      // "NAME=value" entries that replace or add to the environment;
                                          // the run gets its own XDG_CONFIG_HOME unless this gives one
  double timeoutSeconds = 120;            // the run is killed (status 137) after this much real time
};

struct Result {
  int status = -1;  // exit status; 128 + signal when killed
  std::string out;  // standard output
  std::string err;  // standard error
  Trace trace;
  TempDir dir;      // holds data/ (the --data-dir), pictures/, script.jsonl, trace.jsonl
  std::filesystem::path dataDir() const { return dir.path() / "data"; }
  // The desktop's pictures folder for the run (the game saves into Glimmora/ there).
  std::filesystem::path picturesDir() const { return dir.path() / "pictures"; }
};

Result play(const Run& run);

// The binary that play() runs.
std::string binary();

}  // namespace scenario

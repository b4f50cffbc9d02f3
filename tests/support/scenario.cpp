/*
 * Runs the game binary as a child process and turns what it leaves behind into a Result. play()
 * writes the script and a private configuration into a fresh temporary directory, builds the
 * command line and environment, and waits for the process under a time limit. Only after that does
 * it read the two output files and parse the trace into events. The queries on Trace then filter
 * those events in file order and return pointers into the trace, so the Result must outlive them.
 */
#include "support/scenario.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace scenario {
namespace fs = std::filesystem;

Event::Event(json_t* object) : json_(object) {}

double Event::t() const { return number("t"); }
std::string Event::kind() const { return str("ev"); }
// True for a field that holds JSON null as well, since the lookup returns a null pointer only when
// the key is absent.
bool Event::has(const char* field) const { return json_object_get(json_.get(), field) != nullptr; }

std::string Event::str(const char* field) const {
  const json_t* v = json_object_get(json_.get(), field);
  return json_is_string(v) ? json_string_value(v) : "";
}

double Event::number(const char* field) const {
  const json_t* v = json_object_get(json_.get(), field);
  return json_is_number(v) ? json_number_value(v) : 0;
}

bool Event::boolean(const char* field) const { return json_is_true(json_object_get(json_.get(), field)); }

// The dumped string is allocated by jansson and has to be freed here, after it has been copied.
std::string Event::text() const {
  char* dumped = json_dumps(json_.get(), JSON_COMPACT);
  std::string s = dumped ? dumped : "";
  std::free(dumped);
  return s;
}

Trace Trace::read(const fs::path& file) {
  Trace trace;
  std::ifstream in(file);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    json_error_t error;
    json_t* object = json_loads(line.c_str(), 0, &error);
    // A line that fails to parse gives a null object, which this test rejects too, so blank or
    // cut-off lines are reported with their number and reading goes on.
    if (!json_is_object(object)) {
      ADD_FAILURE() << file << " line " << number << " is not a JSON object: " << line;
      json_decref(object);
      continue;
    }
    // The new Event takes over the reference, so there is no release on this path.
    trace.events_.emplace_back(object);
  }
  return trace;
}

std::vector<const Event*> Trace::where(const std::function<bool(const Event&)>& matches) const {
  std::vector<const Event*> found;
  for (const Event& e : events_) {
    if (matches(e)) found.push_back(&e);
  }
  return found;
}

std::vector<const Event*> Trace::all(std::string_view kind) const {
  return where([kind](const Event& e) { return e.kind() == kind; });
}

const Event* Trace::first(std::string_view kind) const {
  const auto found = all(kind);
  return found.empty() ? nullptr : found.front();
}

// Compares string fields only: looking for "3" does not find a field that holds the number 3.
const Event* Trace::find(std::string_view kind, const char* field, std::string_view value) const {
  const auto found = where([&](const Event& e) { return e.kind() == kind && e.str(field) == value; });
  return found.empty() ? nullptr : found.front();
}

std::string Trace::dump() const {
  std::string text;
  for (const Event& e : events_) text += e.text() + "\n";
  return text;
}

TempDir::TempDir() {
  // mkdtemp writes the chosen name over the six X's, so it needs a writable string rather than a
  // path.
  std::string pattern = (fs::temp_directory_path() / "glimmora-scenario-XXXXXX").string();
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary directory";
  path_ = pattern;
}

TempDir::~TempDir() {
  // An empty path marks an object that was moved from and owns no directory.
  if (path_.empty()) return;
  std::error_code ec;
  fs::remove_all(path_, ec);
}

// A moved-from path has no guaranteed content, so it is cleared; otherwise the source's destructor
// could delete the directory that now belongs to this object.
TempDir::TempDir(TempDir&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }

std::string binary() { return GLIMMORA_BINARY; }

namespace {

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string formatSeconds(double seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", seconds);
  return buf;
}

// Runs argv in its own process group with output to files; kills the group after timeout.
int spawnAndWait(const std::vector<std::string>& argv, const std::vector<std::string>& env, const fs::path& out,
                 const fs::path& err, double timeoutSeconds) {
  // These pointers refer to the caller's strings, which stay alive through the spawn. The list
  // must end in a null pointer, as must the environment below.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // A variable that env gives replaces the inherited one: the first of two would win.
  const auto givenInEnv = [&env](std::string_view entry) {
    // The character after the name must be '=', so an entry for PATHEXT does not displace an
    // inherited PATH.
    const std::string_view name = entry.substr(0, entry.find('='));
    return std::any_of(env.begin(), env.end(),
                       [name](const std::string& e) { return e.size() > name.size() && e.starts_with(name) &&
                                                             e[name.size()] == '='; });
  };
  std::vector<char*> environment;
  for (char** e = environ; *e; ++e) {
    if (!givenInEnv(*e)) environment.push_back(*e);
  }
  for (const std::string& e : env) environment.push_back(const_cast<char*>(e.c_str()));
  environment.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // Group 0 makes the child the leader of a new group whose id equals its pid. The timeout relies
  // on this to reach a wrapper and the game it started together.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);

  pid_t pid = -1;
  // The error number comes back as the return value, not through errno, hence strerror on the
  // result. A program name without a slash is looked up in PATH.
  const int spawned = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
    return -1;
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  int status = 0;
  // With WNOHANG the call returns 0 while the child still runs, so the loop checks the deadline
  // about every 5 ms.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << argv[0] << " still ran after " << timeoutSeconds << " s; killed";
      // The negative pid addresses the whole group. The blocking wait after it reaps the child and
      // fills in the status, which gives 128 + 9 = 137 below.
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

Result play(const Run& run) {
  Result result;
  const fs::path dir = result.dir.path();
  const fs::path traceFile = dir / "trace.jsonl";

  // The wrapper comes first and receives the binary with all its flags as its own arguments.
  std::vector<std::string> argv = run.wrapper;
  argv.push_back(binary());
  if (run.headless) argv.push_back("--headless");
  argv.insert(argv.end(), {"--data-dir", (dir / "data").string(), "--trace", traceFile.string()});
  if (run.seconds > 0) argv.insert(argv.end(), {"--seconds", formatSeconds(run.seconds)});
  if (!run.script.empty()) {
    const fs::path scriptFile = dir / "script.jsonl";
    // The stream closes at the end of this block, so the script is completely written before the
    // process starts.
    std::ofstream script(scriptFile);
    for (const std::string& line : run.script) script << line << '\n';
    argv.insert(argv.end(), {"--script", scriptFile.string()});
  }
  argv.insert(argv.end(), run.args.begin(), run.args.end());

  // Photos go to the pictures folder that the desktop's user directories name:
  // the run's own, never the pictures of whoever runs the tests.
  std::vector<std::string> env = run.env;
  const fs::path config = dir / "config";
  fs::create_directories(config);
  std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << result.picturesDir().string() << "\"\n";
  // Added last, so an XDG_CONFIG_HOME from the run's own list stands ahead of it and is the one
  // found first.
  env.push_back("XDG_CONFIG_HOME=" + config.string());

  result.status = spawnAndWait(argv, env, dir / "stdout.txt", dir / "stderr.txt", run.timeoutSeconds);
  result.out = readAll(dir / "stdout.txt");
  result.err = readAll(dir / "stderr.txt");
  // A process that ended before creating its trace leaves the trace empty; the status and standard
  // error then tell why.
  if (fs::exists(traceFile)) result.trace = Trace::read(traceFile);
  return result;
}

}  // namespace scenario

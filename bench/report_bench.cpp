// Uploads per second that one lumora-report takes: 1,000 accounts each send one day's usage
// record, the bytes and headers the desktop program posts, each on a new connection as the
// program's transfer helper makes it, from `senders` threads at once. Reports the throughput
// and the 50th and 99th percentile of one upload's time, reply read.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "online/soap_message.h"
#include "postgres_server.h"
#include "report/account_numbers.h"
#include "report/report_server.h"
#include "report/report_store.h"

namespace {

using namespace lumora;
using namespace lumora::report;

// Also the number of uploads in one round and the length of the latency list, so the percentile
// indexes below follow from it.
constexpr int kAccounts = 1000;

// The process id and a counter that goes up on each call give every run a folder of its own, so no
// run finds the accounts of an earlier one in this process.
std::string fresh_sqlite() {
  static int n = 0;
  const auto folder =
      std::filesystem::temp_directory_path() /
      ("lumora-report-bench-" + std::to_string(getpid()) + "-" + std::to_string(++n));
  std::filesystem::create_directories(folder);
  return (folder / "lumora-report.db").string();
}

// Started at the first call and shared by the later ones; runs stay apart because each asks it for
// a new database.
lumora::test::PostgresServer& postgres() {
  static lumora::test::PostgresServer server;
  return server;
}

void run_uploads(benchmark::State& state, const std::string& location) {
  const int senders = static_cast<int>(state.range(0));
  std::unique_ptr<ReportStore> store = open_store(location);
  store->migrate();
  std::vector<std::string> accounts;
  for (int i = 0; i < kAccounts; ++i) {
    const std::int64_t number = random_account_number();
    store->add_account(
        {number, "user@example.org", "user", "01-Jan-2040", utc_now_text(), "127.0.0.1"});
    accounts.push_back(std::to_string(number));
  }
  ServerOptions options;
  // Port 0 lets the system pick a free port, so the real one can be read only after the server has
  // started.
  options.port = 0;
  options.threads = 32;
  // Every sender here is 127.0.0.1, standing for many users at once.
  options.connections_per_address = 0;
  ReportServer server(options, *store);
  server.start_in_background();
  const int port = server.port();
  // A working day: 8:00 to 17:00 with use in most minutes.
  const std::string pattern = "480X120A30L120A60L120A30L60A420X";

  // Each round dates its records one day later, so an account never sends the same date twice in a
  // run. The three rounds use 1 to 3 March; more than 31 would run past the month's end.
  int day = 0;
  std::vector<double> latencies;
  for (auto _ : state) {
    ++day;
    // Sized before the threads start: each thread writes only the element of the index it drew, so
    // the list needs no lock.
    latencies.assign(kAccounts, 0);
    std::atomic<int> next{0}, accepted{0};
    std::mutex failure_mutex;
    std::string failure;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < senders; ++t) {
      threads.emplace_back([&] {
        // The atomic increment gives each index to one thread. A thread ends when it draws 1000 or
        // more, so a fast sender simply takes more of the accounts.
        for (int i; (i = next++) < kAccounts;) {
          UsageRecord record{accounts[i], "desk" + std::to_string(i % 7),
                             "user",      std::to_string(day) + "-Mar-2026",
                             "8:0",       "16:59",
                             420,         240,
                             510,         pattern};
          // Built before the clock starts, so a latency covers the connection, the exchange and
          // the reading of the reply, not the making of the message.
          const std::string body = insert_version_elements(usage_record_message(record), 1, 0);
          const auto begin = std::chrono::steady_clock::now();
          httplib::Client client("127.0.0.1", port);
          client.set_read_timeout(60, 0);  // as long as the program waits for a reply
          const auto reply =
              client.Post("/soap", {{"SOAPAction", std::string(kSoapAction)}}, body, "text/xml");
          const std::string result = reply ? dodata_result(reply->body) : std::string();
          latencies[i] =
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                  .count();
          if (usage_accepted(result)) {
            ++accepted;
          } else {
            // Only the first failure is kept, as one message is enough to explain the round; the
            // string is shared by all senders.
            std::lock_guard lock(failure_mutex);
            if (failure.empty()) {
              failure = reply ? "status " + std::to_string(reply->status) + ": " + reply->body
                              : "no reply: " + httplib::to_string(reply.error());
            }
          }
        }
      });
    }
    // The results below are read without a lock, which is right only once every sender has ended.
    for (std::thread& t : threads) t.join();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The wall time of the whole round, not the sum of the latencies, which overlap when several
    // senders run.
    state.SetIterationTime(seconds);
    if (accepted != kAccounts) {
      state.SkipWithError(
          (std::to_string(kAccounts - accepted) + " uploads not accepted, the first: " + failure)
              .c_str());
    }
    std::sort(latencies.begin(), latencies.end());
    // Each round overwrites these counters, so the last one's values are reported. Of 1000 sorted
    // latencies, index 500 is the median and index 990 leaves nine slower ones above it.
    state.counters["uploads_per_s"] = kAccounts / seconds;
    state.counters["p50_ms"] = latencies[kAccounts / 2];
    state.counters["p99_ms"] = latencies[kAccounts * 99 / 100];
  }
  state.SetItemsProcessed(state.iterations() * kAccounts);
}

void BM_UploadsSQLite(benchmark::State& state) { run_uploads(state, fresh_sqlite()); }

void BM_UploadsPostgreSQL(benchmark::State& state) {
  if (!postgres().running()) {
    state.SkipWithError(("PostgreSQL cannot be started here: " + postgres().reason()).c_str());
    // After SkipWithError this loop makes no pass.
    for (auto _ : state) {
    }
    return;
  }
  run_uploads(state, postgres().url(postgres().create_database()));
}

// Both stores run the same rounds: 1, 8 and 32 sender threads at once.
void upload_rounds(benchmark::internal::Benchmark* bench) {
  bench->Arg(1)->Arg(8)->Arg(32)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_UploadsSQLite)->Apply(upload_rounds);
BENCHMARK(BM_UploadsPostgreSQL)->Apply(upload_rounds);

}  // namespace

BENCHMARK_MAIN();

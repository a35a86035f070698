// The database frame against bare engine calls running the same SQL. The frame adds the
// statement's conversions, RowText for every row and the sink; the goal is at most 1.3 times
// the bare calls.
#include "BandDatabase.h"
#include "QtPlatformServices.h"
#include "StatementText.h"
#include "TApplication.h"
#include "TLMDComboBox.h"
#include "TLMDListBox.h"
#include "Unit1.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sqlite3.h>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

// Keeps every row and ID, packed into reused buffers so that the sink's own cost stays out
// of the comparison with the bare calls.
struct VectorSink : BandRowSink {
    std::string texts;
    std::vector<std::size_t> rowEnds;
    std::vector<std::size_t> idEnds;
    void Clear()
    {
        texts.clear();
        rowEnds.clear();
        idEnds.clear();
    }
    void AddBand(const std::string& rowText, const std::string& id) override
    {
        texts += rowText;
        rowEnds.push_back(texts.size());
        texts += id;
        idEnds.push_back(texts.size());
    }
};

class BenchDir {
  public:
    BenchDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "irbench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary directory");
        }
        path_ = pattern;
    }
    ~BenchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string ProgDir() const { return path_.string() + "/"; }
    std::string DbFile() const { return (path_ / "IR.db3").string(); }

  private:
    std::filesystem::path path_;
};

void Exec(const std::string& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        throw std::runtime_error(message);
    }
}

struct Fixtures {
    BenchDir shipped;
    BenchDir generated;
    Fixtures()
    {
        std::filesystem::copy_file(IR_BIN_DIR "/IR.db3", shipped.DbFile());
        std::string sql = "CREATE TABLE IR (ID INTEGER PRIMARY KEY, Class TEXT, Struct TEXT, Hi "
                          "INTEGER, Lo INTEGER, \"2nd\" TEXT, Intensity TEXT, Assign TEXT, Show "
                          "INTEGER, Follow TEXT, Help INTEGER);\nBEGIN;\n";
        for (int id = 1; id <= 100000; ++id) {
            const int lo = 500 + id % 3400;
            const int hi = lo + 10 + id % 70;
            sql += "INSERT INTO IR VALUES (" + std::to_string(id) + ", 'Class " +
                   std::to_string(id % 16) + "', 'R-CO-H', " + std::to_string(hi) + ", " +
                   std::to_string(lo) + ", '1100', 's, br', 'C=O stretch', 1, '" +
                   std::to_string(id % 100 + 1) + "', 40);\n";
        }
        sql += "COMMIT;";
        Exec(generated.DbFile(), sql);
    }
};

Fixtures& Files()
{
    static Fixtures fixtures;
    return fixtures;
}

void Fail(benchmark::State& state, const std::string& message)
{
    state.SkipWithError(message.c_str());
}

void BareQuery(benchmark::State& state, const std::string& file, const std::string& sql)
{
    std::size_t rows = 0;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open(file.c_str(), &db);
        if (rc == SQLITE_OK) {
            rc = sqlite3_exec(
                db, sql.c_str(),
                [](void* n, int, char**, char**) { return ++*static_cast<std::size_t*>(n), 0; },
                &rows, nullptr);
        }
        sqlite3_close(db);
        if (rc != SQLITE_OK) {
            Fail(state, "bare query failed");
            break;
        }
    }
    benchmark::DoNotOptimize(rows);
}

template <typename Query>
void FrameQuery(benchmark::State& state, const std::string& progDir, Query query)
{
    std::string error;
    BandDatabase db(progDir, [&](const std::string& message) { error = message; });
    VectorSink sink;
    for (auto _ : state) {
        sink.Clear();
        if (!query(db, sink)) {
            Fail(state, error);
            break;
        }
        benchmark::DoNotOptimize(sink.texts.data());
    }
    state.counters["rows"] = static_cast<double>(sink.rowEnds.size());
}

void BM_SearchFrame(benchmark::State& state)
{
    FrameQuery(state, Files().shipped.ProgDir(),
               [](BandDatabase& db, VectorSink& sink) { return db.SelectBandsAt("1715", sink); });
}

void BM_SearchBare(benchmark::State& state)
{
    BareQuery(state, Files().shipped.DbFile(), SelectBandsAtSql(1715));
}

void BM_AllClassesFrame(benchmark::State& state)
{
    FrameQuery(state, Files().generated.ProgDir(), [](BandDatabase& db, VectorSink& sink) {
        return db.SelectBandsOfClass("All classes", sink);
    });
}

void BM_AllClassesBare(benchmark::State& state)
{
    BareQuery(state, Files().generated.DbFile(), SelectBandsOfClassSql("All classes"));
}

// The class box's handler for "All classes": the frame plus filling the upper list and
// its ID list, against the bare engine calls.
void BM_ClassesBoxChange(benchmark::State& state)
{
    Application->SetExeName(Files().generated.ProgDir() + "zelvo");
    TForm1 form;
    form.ClassesBox->SetText("All classes");
    for (auto _ : state) {
        form.ClassesBoxChange(form.ClassesBox.get());
        benchmark::DoNotOptimize(form.IDs1.data());
    }
    state.counters["rows"] = static_cast<double>(form.Lijst1->Count());
}
BENCHMARK(BM_ClassesBoxChange)->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5);

// Short repeated runs; the ratios use each benchmark's fastest repetition, which is the
// least disturbed by other work on the machine.
BENCHMARK(BM_SearchFrame)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(5);
BENCHMARK(BM_SearchBare)->Unit(benchmark::kMicrosecond)->MinTime(0.1)->Repetitions(5);
BENCHMARK(BM_AllClassesFrame)->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5);
BENCHMARK(BM_AllClassesBare)->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5);

// Keeps each benchmark's fastest time per iteration so that main can print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0) {
                continue;
            }
            const double perIteration =
                run.real_accumulated_time / static_cast<double>(run.iterations);
            const auto [it, added] = seconds.emplace(run.run_name.function_name, perIteration);
            if (!added && perIteration < it->second) {
                it->second = perIteration;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintRatio(const RatioReporter& reporter, const char* what, const std::string& frame,
                const std::string& bare, double goal = 1.3)
{
    const auto f = reporter.seconds.find(frame);
    const auto b = reporter.seconds.find(bare);
    if (f == reporter.seconds.end() || b == reporter.seconds.end() || b->second <= 0) {
        return;
    }
    const double ratio = f->second / b->second;
    std::printf("%-36s frame/bare = %.2f (goal <= %.2f)%s\n", what, ratio, goal,
                ratio <= goal ? "" : "  ABOVE GOAL");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    QtPlatformServices services;
    TApplication application(services);
    application.Title = "Zelvo Quorvan Infrared Application";
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "SelectBandsAt(1715), shipped table", "BM_SearchFrame", "BM_SearchBare");
    PrintRatio(reporter, "All classes, 100000 records", "BM_AllClassesFrame", "BM_AllClassesBare");
    PrintRatio(reporter, "Class box, All classes, 100000 rows", "BM_ClassesBoxChange",
               "BM_AllClassesBare", 3.0);
    benchmark::Shutdown();
    return 0;
}

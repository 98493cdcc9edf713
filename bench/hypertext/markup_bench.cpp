// Page markup: reading and writing a corpus of every tag kind, and the inputs built to defeat
// a reader, at 1 MB and 2 MB so that the time per byte shows whether it stays linear.
#include <benchmark/benchmark.h>

#include <string>

#include "hypertext/word_analyzer.h"

namespace {

// A page section with every tag kind, nested properties, Chinese and ASCII runs.
const char kSection[] =
    "<Font('宋体',12,0,0,0)><Color(0,0,128)>物理实验：小球在斜面上的运动。"
    "Text in ASCII with escapes &< and \\n line ends.\r\n"
    "<Font('Arial',20,1,1,0)>加速度<FootNote(0)>2</FootNote> a = g sin&(x&)</Font>"
    "<HotLink(0,'Page2')>下一页<Image('Image\\ball.bmp',1,50)></HotLink>"
    "<HotLink(23,'a.htm','b','c',4,5)>link</HotLink>"
    "<Formula('Formula\\f1.fml',100,120,40)><Edit(80,20,'答案',0,16777215,1)>"
    "<Choice(2,3)><Check(100)><Check(101)><Check(100)><Check(1)>"
    "<PageTotalScore('第一页')><PageScore('第一页')><TotalScore('')>"
    "<MultiColumn(2,10,200,300)><StartColumn>左栏文字</StartColumn>"
    "<StartColumn>right column text</StartColumn><EndColumn>"
    "</Color></Font>\r\n";

// Appends whole sections until the size is reached, so no tag is cut and the result may run over
// by less than one section. The reserve covers that overrun, so the string does not reallocate.
std::string corpus(std::size_t bytes) {
    std::string out;
    out.reserve(bytes + sizeof kSection);
    while (out.size() < bytes) out += kSection;
    return out;
}

// Like corpus, for any piece, which must not be empty or the loop would not end. "</HotLink>" at 1
// MB is added 104,858 times and gives 1,048,580 bytes.
std::string repeat(std::string_view piece, std::size_t bytes) {
    std::string out;
    out.reserve(bytes + piece.size());
    while (out.size() < bytes) out += piece;
    return out;
}

// The benchmark argument counts units of 2^20 bytes.
std::size_t megabytes(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0)) << 20;
}

// Freeing the list is the caller's cost and depends on the allocator, so it is left out.
void parse(benchmark::State& state, const std::string& text) {
    // One analyzer serves all iterations, while each parse gets a fresh list.
    CWordAnalyzer wa;
    for (auto _ : state) {
        // Allocated on the heap so that its deletion can be placed between PauseTiming and
        // ResumeTiming.
        auto* list = new CMyList;
        // The third argument is the text's own length, so the whole text is read in one call.
        // BM_ParsePages leaves it out and keeps to the default.
        wa.Convert(text, list, text.size());
        benchmark::DoNotOptimize(list->m_pTail);
        state.PauseTiming();
        delete list;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Parse(benchmark::State& state) { parse(state, corpus(megabytes(state))); }

// The way the presentation reads: page by page, each within the read limit.
void BM_ParsePages(benchmark::State& state) {
    const std::string text = corpus(megabytes(state));
    const std::size_t page = 16 * 1024;
    CWordAnalyzer wa;
    for (auto _ : state) {
        // Pages are cut at fixed offsets, so a tag or a Chinese character may be split between two
        // of them. substr shortens the last piece to what is left.
        for (std::size_t at = 0; at < text.size(); at += page) {
            // Local to the loop, so freeing each page's list is part of the time here, unlike in
            // parse.
            CMyList list;
            wa.Convert(std::string_view(text).substr(at, page), &list);
            benchmark::DoNotOptimize(list.m_pTail);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void generate(benchmark::State& state, int html) {
    const std::string text = corpus(megabytes(state));
    CWordAnalyzer wa;
    CMyList list;
    // Parsing happens once before the loop, so only the writing is timed.
    wa.Convert(text, &list, text.size());
    std::string out;
    for (auto _ : state) {
        wa.CodeGeneration(out, &list, html);
        benchmark::DoNotOptimize(out.data());
    }
    // The rate counts the bytes written, not those read, as the output may differ in length from
    // the corpus.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}

void BM_GenerateMarkup(benchmark::State& state) { generate(state, 0); }
void BM_GenerateHtml(benchmark::State& state) { generate(state, 1); }

void BM_RoundTrip(benchmark::State& state) {
    const std::string text = corpus(megabytes(state));
    CWordAnalyzer wa;
    std::string out;
    for (auto _ : state) {
        // A new list for each round; filling and freeing it both fall inside the timing.
        CMyList list;
        wa.Convert(text, &list, text.size());
        wa.CodeGeneration(out, &list, 0);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Nested(benchmark::State& state) {
    // Each half is filled by bytes, not by tags. At 1 MB that makes 40,330 openers of 13 bytes and
    // 74,899 closers of 7, so the nesting is undone completely and 34,569 closers follow with
    // nothing open.
    const std::size_t half = megabytes(state) / 2;
    parse(state, repeat("<Font('A',9)>", half) + "x" + repeat("</Font>", half));
}
// Closing tags with no opener at all.
void BM_Unmatched(benchmark::State& state) { parse(state, repeat("</HotLink>", megabytes(state))); }
// Every byte could begin a tag and none is ever completed, so a reader that searched ahead from
// each one would take quadratic time.
void BM_Openers(benchmark::State& state) { parse(state, repeat("<", megabytes(state))); }
void BM_Escapes(benchmark::State& state) {
    // Dense escape characters, with a single complete tag only at the very end.
    parse(state, repeat("\\<&&", megabytes(state)) + "<Check(1)>");
}
void BM_Quotes(benchmark::State& state) {
    // The string argument holds both a doubled quote and a backslash before a quote, so finding
    // its end takes more than looking for the next quote.
    parse(state, repeat("<Image('a''b\\'c',1,50)>", megabytes(state)));
}
// Text without any tag, mixing a multi-byte character with an ASCII letter.
void BM_OneHugeRun(benchmark::State& state) { parse(state, repeat("中a", megabytes(state))); }

}  // namespace

BENCHMARK(BM_Parse)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParsePages)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateMarkup)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateHtml)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundTrip)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nested)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Unmatched)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Openers)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Escapes)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Quotes)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneHugeRun)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

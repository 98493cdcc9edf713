// Writes the sample experiments from code: kinemo-samples OUT_DIR [--fixtures DIR]
//
// The samples are experiment files for the run command; kinemo-append puts one behind a copy
// of the program. The fixtures are small files of every shape the reader meets, good and bad,
// for the inspector's checks and as fuzz seeds.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kinemo/world/experiment_body.h"
#include "tests/support/experiment_fixtures.h"
#include "tests/support/experiment_writer.h"
#include "tools/kinemo-samples/samples.h"

namespace {

bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::fprintf(stderr, "kinemo-samples: cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

constexpr std::array<std::int32_t, kToolbarOptions> kFullToolbar{0, 1, 1, 1, 1, 1, 1, 1};

bool write_fixtures(const std::string& dir) {
    bool ok = true;
    auto world = std::make_unique<WorldCore>();
    world->reset_experiment();
    ok &= write_file(dir + "/empty.exp", write_experiment_file(*world).bytes);
    ok &= write_file(dir + "/empty.vbd", write_appended_container(*world, kFullToolbar).bytes);

    ExperimentPictures pictures;
    fill_rich_world(*world, pictures);
    const WrittenExperiment rich = write_experiment_file(*world, pictures);
    ok &= write_file(dir + "/rich.exp", rich.bytes);
    ok &= write_file(dir + "/rich.vbd",
                     write_appended_container(*world, {0, 1, 0, 1, 0, 1, 0, 1}, pictures).bytes);

    std::vector<std::uint8_t> bad = rich.bytes;
    bad[0] = 'Q';
    ok &= write_file(dir + "/bad-magic.exp", bad);
    bad = rich.bytes;
    bad.resize(rich.offset_of("texts") + 3);
    ok &= write_file(dir + "/truncated.exp", bad);
    bad = rich.bytes;
    put_i32(bad, rich.offset_of("objects"), 51);
    ok &= write_file(dir + "/too-many-objects.exp", bad);
    bad = rich.bytes;
    put_i32(bad, rich.offset_of("texts"), 2000);
    ok &= write_file(dir + "/long-text.exp", bad);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--fixtures") == 0)) {
        std::fprintf(stderr, "usage: kinemo-samples OUT_DIR [--fixtures DIR]\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;
    for (const Sample& sample : all_samples()) {
        auto world = std::make_unique<WorldCore>();
        world->reset_experiment();
        ExperimentPictures pictures;
        sample.build(*world, pictures);
        ok &=
            write_file(dir + "/" + sample.file_name, write_experiment_file(*world, pictures).bytes);
    }
    if (argc == 4) {
        ok &= write_fixtures(argv[3]);
    }
    return ok ? 0 : 1;
}

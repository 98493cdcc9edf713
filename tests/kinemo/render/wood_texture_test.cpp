// The wood texture is found beside the program (the build tree) or under the data directory
// of an installation, wherever that installation was moved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kinemo/render/scene_core.h"
#include "platform/text/gbk.h"

namespace {

namespace stdfs = std::filesystem;

void touch(const stdfs::path& file) {
    stdfs::create_directories(file.parent_path());
    std::ofstream(file) << "BM";
}

TEST(WoodTexture, BesideTheProgramFirstThenTheInstalledDataDirectory) {
    const stdfs::path root = stdfs::temp_directory_path() / ("wood-" + std::to_string(::getpid()));
    stdfs::remove_all(root);
    const std::string name = platform::text::gbk_to_utf8("木纹2.bmp");
    const stdfs::path beside = root / "bin" / "res" / name;
    const stdfs::path installed = root / KINEMO_DATA_DIR_RELATIVE / "res" / name;

    stdfs::create_directories(root / "bin");
    SceneCore scene;
    scene.exe_dir = (root / "bin").string();
    // In neither place: the place beside the program, for the message.
    EXPECT_EQ(platform::text::gbk_to_utf8(scene.wood_texture_path()), beside.string());

    touch(installed);
    EXPECT_EQ(stdfs::weakly_canonical(platform::text::gbk_to_utf8(scene.wood_texture_path())),
              stdfs::weakly_canonical(installed));

    touch(beside);
    EXPECT_EQ(platform::text::gbk_to_utf8(scene.wood_texture_path()), beside.string());
    stdfs::remove_all(root);
}

}  // namespace

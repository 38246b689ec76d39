// A level or wave file that cannot be read is refused with its name, so that the failing test says which one it is.
#include <gmock/gmock.h>

#include "data/LevelFile.h"
#include "data/WaveTable.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(MalformedFile, IsRefusedWithItsName) {
    const EmbeddedAsset unclosedXml{"_path9_9", "<level><points><tile x='0' y='0'/></level>"};
    const EmbeddedAsset wordForNumber{"_path9_9", "<level><slots><tile x='sixty' y='0'/></slots></level>"};
    const EmbeddedAsset shortEntry{"level9_9", R"({"countdown": [20], "waves": [[[1, 50]]]})"};
    const EmbeddedAsset noCountdown{"level9_9", R"({"waves": [[[1, 50, 1]]]})"};

    EXPECT_THAT([&] { LevelFile::parse(unclosedXml); }, ThrowsMessage<std::runtime_error>(HasSubstr("_path9_9.xml")));
    EXPECT_THAT([&] { LevelFile::parse(wordForNumber); }, ThrowsMessage<std::runtime_error>(HasSubstr("_path9_9.xml")));
    EXPECT_THAT([&] { WaveTable::parse(shortEntry); }, ThrowsMessage<std::runtime_error>(HasSubstr("level9_9.json")));
    EXPECT_THAT([&] { WaveTable::parse(noCountdown); }, ThrowsMessage<std::runtime_error>(HasSubstr("level9_9.json")));
}

}  // namespace

/*
 * Checks how keyed values become files in the save folder, one for each key, and how they come
 * back. The helpers put the expected bytes together by hand: Stream adds the common start and end,
 * while Text, Box and Record build what lies between. Setting a value and writing its file are
 * separate steps, so tests lose focus, save, restart or quit before they look at the disk.
 */
#include <cerrno>

#include "engine/storage/StoredSettings.h"
#include "framework/storage/BinaryPrefs.h"
#include "framework/storage/BinaryUtility.h"
#include "framework/storage/Nrbf.h"
#include "support/EngineTest.h"
#include "support/ExpectedLog.h"
#include "support/Files.h"
#include "support/Hex.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;

class BinaryPrefsTest : public EngineTest {
protected:
    std::filesystem::path FileOf(const std::string& key) const { return saveFolder.Path() / (key + ".marrowbysave"); }
};

std::string Stream(const std::string& root) {
    return FromHex("00 01000000 FFFFFFFF 01000000 00000000") + root + FromHex("0B");
}

TEST_F(BinaryPrefsTest, FilesAreStreamsOfThePublishedFormat) {
    BinaryPrefs::SetInt("count", 7);
    BinaryPrefs::SetString("text", std::string(130, 'x'));
    BinaryPrefs::SetClass("-5", SavedCurrency(-5, 1.5));
    // The value is set but has no file yet; losing focus is what writes it.
    EXPECT_FALSE(BinaryPrefs::HasKey("count", true));
    engine->SetFocus(false);

    EXPECT_EQ(BytesOf(FileOf("count")), Stream(FromHex("04 01000000 0C") + "System.Int32" + FromHex("01000000 07") +
                                               "m_value" + FromHex("00 08 07000000")));
    // A length of 130 needs two bytes, with seven bits in each and the low ones first: 130 is 2 +
    // 1 * 128, which gives 82 (2 with the top bit set) and then 01.
    EXPECT_EQ(BytesOf(FileOf("text")), Stream(FromHex("06 01000000 8201") + std::string(130, 'x')));
    const std::string record = FromHex("05 01000000 29") + "MarrowbyPackages.Tech.Items.SavedCurrency" +
                               FromHex("02000000 02") + "id" + FromHex("05") + "value" +
                               FromHex("0000 0806 02000000 FBFFFFFF 000000000000F83F 0B");
    // Only the end is compared, since the class's library is written before it.
    EXPECT_TRUE(BytesOf(FileOf("-5")).ends_with(record));
}

/// A text of fewer than 128 bytes, after its length.
std::string Text(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}

// A plain number or bool is stored as an object of its System type with the single field m_value.
// The primitive argument is the type's code, such as 08 for Int32.
std::string Box(const std::string& type, const std::string& primitive, const std::string& value) {
    return Stream(FromHex("04 01000000") + Text("System." + type) + FromHex("01000000") + Text("m_value") +
                  FromHex("00" + primitive + value));
}

/// A record of our library, with its fields' names, types and values as they are written.
std::string Record(const std::string& className, const std::vector<std::string>& names, const std::string& types,
                   const std::string& values) {
    std::string fieldNames;
    for (const std::string& name : names) fieldNames += Text(name);
    // The library gets number 2 here, and the 02000000 after the field types points the class back
    // to it.
    return Stream(FromHex("0C 02000000") + Text("Zelmor, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null") +
                  FromHex("05 01000000") + Text(className) + FromHex(fmt::format("{:02X}000000", names.size())) +
                  fieldNames + FromHex(types + "02000000") + values);
}

TEST(NrbfTest, EachKindIsWrittenAsTheFormatLaysItOut) {
    const std::string items = "MarrowbyPackages.Tech.Items.";
    const std::string aText = FromHex("06 03000000") + Text("p-1");
    // Field types come in two groups: first a byte for each field, 00 for a number or bool and 01
    // for text, then a type code for each 00 field. The text and the int of SavedBundle thus give
    // 0100 and then 08.
    const std::pair<SavedValue, std::string> cases[] = {
        {-2, Box("Int32", "08", "FEFFFFFF")},
        {1.5F, Box("Single", "0B", "0000C03F")},
        {2.5, Box("Double", "06", "0000000000000440")},
        {true, Box("Boolean", "01", "01")},
        {std::string(""), Stream(FromHex("06 01000000 00"))},
        {SavedItem(4), Record(items + "SavedItem", {"id"}, "00 08", FromHex("04000000"))},
        {SavedSkin(5, false, true),
         Record(items + "SavedSkin", {"id", "isCollected", "isUsed"}, "000000 080101", FromHex("05000000 00 01"))},
        {SavedPack("p-1"), Record(items + "SavedPack", {"id"}, "01", aText)},
        {SavedBundle("p-1", 3), Record("MarrowbyPackages.Tool.Shop.SavedBundle", {"id", "currentAmount"}, "0100 08",
                                       aText + FromHex("03000000"))},
        {SavedPayment("p-1"), Record(items + "SavedPayment", {"id"}, "01", aText)},
        {SavedPaymentCurrency("p-1", 2), Record(items + "SavedPaymentCurrency", {"id", "numberOfPurchaseDone"},
                                                "0100 08", aText + FromHex("02000000"))},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(Nrbf::Write(value), bytes) << value.index();
        // Reading and writing again must give the same bytes, which also shows that the type is
        // kept: 1.5F comes back as a Single, not a Double.
        EXPECT_EQ(Nrbf::Write(Nrbf::Read(bytes)), bytes) << value.index();
    }
}

TEST_F(BinaryPrefsTest, EveryKindSurvivesARestartAndKeepsItsType) {
    BinaryPrefs::SetFloat("float", 0.1F);
    BinaryPrefs::SetDouble("double", 0.1);
    BinaryPrefs::SetBool("a.marrowbysave:b", true);
    BinaryPrefs::SetClass("skin", SavedSkin(3, true, false));
    BinaryPrefs::SetClass("payment", SavedPaymentCurrency("a-b", 4));
    Restart();

    EXPECT_EQ(BinaryPrefs::GetFloat("float"), 0.1F);
    EXPECT_EQ(BinaryPrefs::GetDouble("double"), 0.1);
    EXPECT_TRUE(BinaryPrefs::GetBool("a.marrowbysave:b"));
    // A stored SavedSkin can also be read as a SavedItem, but not as a SavedCurrency, which gives
    // null and a logged mismatch.
    EXPECT_EQ(BinaryPrefs::GetClass<SavedItem>("skin")->id, 3);
    EXPECT_TRUE(BinaryPrefs::GetClass<SavedSkin>("skin")->isCollected);
    EXPECT_EQ(BinaryPrefs::GetClass<SavedPaymentCurrency>("payment")->numberOfPurchaseDone, 4);
    EXPECT_EQ(BinaryPrefs::GetInt("absent", 9), 9);

    const ExpectedLog mismatch("The type saved on this key doesn't match.");
    EXPECT_EQ(BinaryPrefs::GetInt("float", 9), 9);
    EXPECT_EQ(BinaryPrefs::GetClass<SavedCurrency>("skin"), nullptr);
    EXPECT_EQ(mismatch.Count(), 2);

    BinaryPrefs::DeleteKey("float");
    Restart();
    EXPECT_FALSE(BinaryPrefs::HasKey("float"));
}

TEST_F(BinaryPrefsTest, ADamagedFileCostsOnlyItsOwnKey) {
    const std::string sound = Nrbf::Write(SavedSkin(3, true, true));
    std::string foreignClass = sound;
    // Replacing one letter keeps the name's length right, so only the class is unknown.
    foreignClass[sound.find("SavedSkin")] = 'X';
    Overwrite(FileOf("sound"), sound);
    Overwrite(FileOf("empty"), "");
    Overwrite(FileOf("cut"), sound.substr(0, sound.size() - 2));
    Overwrite(FileOf("foreign"), foreignClass);
    // The length FFFFFFFF07 promises 2147483647 characters, with a single byte behind it.
    Overwrite(FileOf("endless"), Stream(FromHex("06 01000000 FFFFFFFF07")));

    const ExpectedLog failure("Failed to deserialize. Reason : ");
    EXPECT_TRUE(BinaryPrefs::HasKey("sound"));
    for (const char* key : {"empty", "cut", "foreign", "endless"}) EXPECT_FALSE(BinaryPrefs::HasKey(key)) << key;
    EXPECT_EQ(failure.Count(), 4);
}

TEST_F(BinaryPrefsTest, AFailedWriteKeepsTheOldFileSparesTheOthersAndIsTriedAgain) {
    bool isFull = false;
    std::vector<std::string> written;
    // The returned error number makes the operation fail, and 0 lets it go on. Attempts are noted
    // before the fault is decided, so a failed write is listed too.
    settings.fileFaults = [&](FileOperation operation, std::string_view name) {
        if (operation != FileOperation::Write) return 0;
        written.emplace_back(name.substr(0, 1));
        return isFull && name.starts_with("a") ? ENOSPC : 0;
    };
    Restart();
    for (const char* key : {"a", "b", "c"}) BinaryPrefs::SetInt(key, 1);
    StoredSettings::Save();

    isFull = true;
    written.clear();
    BinaryPrefs::SetInt("a", 2);
    BinaryPrefs::SetInt("b", 2);
    // This is the value already saved, so no write of c is expected.
    BinaryPrefs::SetInt("c", 1);
    {
        const ExpectedLog failure("a.marrowbysave");
        StoredSettings::Save();
    }
    EXPECT_THAT(written, ElementsAre("a", "b"));
    EXPECT_EQ(BytesOf(FileOf("a")), Nrbf::Write(1));
    EXPECT_EQ(BytesOf(FileOf("b")), Nrbf::Write(2));

    isFull = false;
    // The 2 is still waiting after the failed write, and quitting writes it without another
    // SetInt.
    engine->Quit();
    EXPECT_EQ(BytesOf(FileOf("a")), Nrbf::Write(2));
}

TEST_F(BinaryPrefsTest, AKeyCannotLeaveTheSaveFolder) {
    const ExpectedLog refusal("cannot be a key");
    BinaryPrefs::SetInt("../outside", 1);
    // The length is given because a string made from the literal alone would end at the zero byte.
    BinaryPrefs::SetObject(std::string("a\0b", 3), 1);
    BinaryPrefs::DeleteKey("../outside");
    EXPECT_EQ(refusal.Count(), 3);
    BinaryPrefs::ForceSave();
    EXPECT_THAT(BinaryUtility::KeysOnDisk(), testing::IsEmpty());
}

}  // namespace
}  // namespace Zelmor

#include "platform/Payload.h"

#include "platform/Amf3Writer.h"
#include "platform/Zlib.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <functional>

namespace outland {
namespace {

QByteArray hexOf(const Value& value) {
    Amf3Writer writer;
    writer.write(value);
    return writer.bytes().toHex(' ');
}

std::optional<Value> readHex(const QByteArray& hex) {
    return readAmf3(QByteArray::fromHex(hex));
}

TEST(Amf3Test, WritesAndReadsTheBytesOfTheFormat) {
    const std::pair<Value, QByteArray> cases[] = {
        {{}, "00"},
        {false, "02"},
        {true, "03"},
        {127, "04 7f"},
        {128, "04 81 00"},
        {0x4000, "04 81 80 00"},
        {0x1fffff, "04 ff ff 7f"},
        {0x200000, "04 80 c0 80 00"},
        {(1 << 28) - 1, "04 bf ff ff ff"},
        {-1, "04 ff ff ff ff"},
        {-(1 << 28), "04 c0 80 80 00"},
        {1 << 28, "05 41 b0 00 00 00 00 00 00"},
        {3.0, "04 03"},
        {1.5, "05 3f f8 00 00 00 00 00 00"},
        {"", "06 01"},
        {"é", "06 05 c3 a9"},
        {QByteArray("\0\1", 2), "0c 05 00 01"},
        {List{"a", "", "a"}, "09 07 01 06 03 61 06 01 06 00"},
        {Record{{"a", Record{{"a", "b"}}}, {"b", {}}}, "0a 0b 01 03 61 0a 01 00 06 03 62 01 02 00 01"},
    };
    for (const auto& [value, hex] : cases) {
        SCOPED_TRACE(hex.constData());
        EXPECT_EQ(hexOf(value), hex);
        EXPECT_EQ(hexOf(readHex(hex).value()), hex);
        for (qsizetype length = 0; length < hex.size() - 2; length += 3)
            EXPECT_FALSE(readHex(hex.first(length))) << "cut to " << length / 3;
    }
}

TEST(Amf3Test, ReadsWhatOtherWritersUse) {
    // A record of class "P" with the sealed field "x", one with the same traits, a reference to the first, and null.
    const Value value = readHex("09 09 01  0a 13 03 50 03 78 04 05  0a 01 04 06  0a 02  01").value();
    const List& entries = *value.list();
    EXPECT_EQ(entries[0]["x"].integer(), 5);
    EXPECT_EQ(entries[1]["x"].integer(), 6);
    EXPECT_EQ(entries[2].record(), entries[0].record());
    EXPECT_TRUE(entries[3].isUndefined());
}

TEST(Amf3Test, ByteArraysShareTheTableOfObjectsAndKeysThatOfStrings) {
    // Bytes, the same bytes again, a text, the same text, a record keyed by it, and that record again.
    const Value value =
        readHex("09 0d 01  0c 05 00 01  0c 02  06 05 61 62  06 00  0a 0b 01 00 04 07 01  0a 04").value();
    const List& entries = *value.list();
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(*entries[1].bytes(), QByteArray("\0\1", 2));
    EXPECT_EQ(*entries[3].text(), "ab");
    EXPECT_EQ(entries[4]["ab"].integer(), 7);
    EXPECT_EQ(entries[5].record(), entries[4].record());
}

TEST(Amf3Test, RefusesMalformedInput) {
    const std::pair<const char*, const char*> cases[] = {
        {"a list within itself", "09 03 01 09 00"},
        {"a record within itself", "0a 0b 01 03 61 0a 00 01"},
        {"an unknown string", "06 02"},
        {"unknown traits", "0a 05 01"},
        {"an unknown object", "0a 04"},
        {"an externalizable record", "0a 07 01"},
        {"a named list entry", "09 01 03 61 00 01"},
        {"a date", "08 01 00 00 00 00 00 00 00 00"},
        {"an enormous list", "09 ff ff ff ff 01"},
        {"enormous bytes", "0c ff ff ff ff"},
        {"enormous traits", "0a ff ff ff f3 01"},
    };
    for (const auto& [what, hex] : cases)
        EXPECT_FALSE(readHex(hex)) << what;
}

// A thread's reader keeps its tables from one payload to the next, so nothing that one payload put in them may reach
// the next, whether it was read whole or refused at its last byte.
TEST(Amf3Test, EachPayloadStartsAfreshWhateverCameBefore) {
    // A record keyed "a", holding a list that holds the text "b".
    const QByteArray record = "0a 0b 01 03 61 09 03 01 06 03 62 01";
    const std::pair<const char*, QByteArray> references[] = {
        {"the first string", "06 00"}, {"the first object", "09 00"}, {"the first traits", "0a 01 01"}};
    for (const QByteArray& last : {record, record.chopped(3)}) {
        for (const auto& [what, hex] : references) {
            readHex(last);
            EXPECT_FALSE(readHex(hex)) << what << " after " << last.constData();
        }
    }
}

/// A list of `count` lists, each but the first holding `width` references to the one before it.
QByteArray chainOfReferences(int count, int width) {
    const auto byte = [](int number) { return QByteArray(1, static_cast<char>(number)).toHex(); };
    QByteArray hex = "09" + byte(2 * count + 1) + "01 09 01 01";
    for (int previous = 1; previous < count; ++previous)
        hex += "09" + byte(2 * width + 1) + "01" + ("09" + byte(2 * previous)).repeated(width);
    return hex;
}

TEST(Amf3Test, NestingAndSizeAreLimitedThroughReferencesToo) {
    EXPECT_TRUE(readHex(QByteArray("09 03 01").repeated(kMaxNestingLevels) + "00"));
    EXPECT_FALSE(readHex(QByteArray("09 03 01").repeated(kMaxNestingLevels + 1) + "00"));
    EXPECT_TRUE(readHex(chainOfReferences(kMaxNestingLevels - 1, 1)));
    EXPECT_FALSE(readHex(chainOfReferences(kMaxNestingLevels, 1)));

    EXPECT_TRUE(readHex(chainOfReferences(5, 10)));
    EXPECT_FALSE(readHex(chainOfReferences(10, 10))) << "a billion values in 200 bytes";
    EXPECT_TRUE(decodePayload(encodePayload(List{1, 2, 3}), 4));
    EXPECT_FALSE(decodePayload(encodePayload(List{1, 2, 3}), 3));
}

TEST(ZlibTest, IsAPlainStreamThatMustBeWhole) {
    const QByteArray stream = QByteArray::fromHex("78 9c 4b 4c 4a 06 00 02 4d 01 27");
    EXPECT_EQ(zlibCompress("abc"), stream);
    EXPECT_EQ(zlibUncompress(stream), "abc");
    EXPECT_FALSE(zlibUncompress(stream.chopped(1)));
    EXPECT_FALSE(zlibUncompress(stream.chopped(1) + 'x'));
    EXPECT_FALSE(zlibUncompress({}));
}

// A receiver reads a stream made with the dictionary that it has, and a plain one as ever, but never one that needs
// another: inflated with other bytes in front, it would read as something that nobody sent.
TEST(ZlibTest, APresetDictionaryIsNeededExactly) {
    const QByteArray dictionary = "targetUser listOfUpdatedTrees";
    const QByteArray text = "targetUser 7 listOfUpdatedTrees";
    const QByteArray stream = zlibCompress(text, dictionary);
    EXPECT_LT(stream.size(), zlibCompress(text).size());
    EXPECT_EQ(zlibUncompress(stream, kMaxInflatedBytes, dictionary), text);
    EXPECT_EQ(zlibPeek(stream, 6, dictionary), "target");
    EXPECT_EQ(zlibUncompress(zlibCompress(text), kMaxInflatedBytes, dictionary), text);
    for (const QByteArray& other : {QByteArray(), QByteArray("targetUser listOfUpdatedTreez")}) {
        EXPECT_FALSE(zlibUncompress(stream, kMaxInflatedBytes, other)) << other.toStdString();
        EXPECT_FALSE(zlibPeek(stream, 6, other)) << other.toStdString();
    }
}

// Streams are kept from one record to the next, so whatever the last left behind must not reach the next.
TEST(ZlibTest, EachStreamStartsAfreshWhateverCameBefore) {
    const QByteArray abc = QByteArray::fromHex("78 9c 4b 4c 4a 06 00 02 4d 01 27");
    // Long enough to need more than one pass of inflation.
    QByteArray noise;
    for (int index = 0; index < 100'000; ++index)
        noise += static_cast<char>((index % 1000) * (index % 1000) % 251);
    const QByteArray noisy = zlibCompress(noise);
    ASSERT_EQ(zlibUncompress(noisy), noise);

    const std::function<void()> lastRecords[] = {
        [&] { EXPECT_EQ(zlibCompress(noise), noisy); },
        [&] { EXPECT_FALSE(zlibUncompress(noisy.first(noisy.size() / 2))); },
        [&] { EXPECT_FALSE(zlibUncompress(noisy.chopped(1) + 'x')); },
        [&] { EXPECT_FALSE(zlibUncompress(noisy, 1000)); },
        [&] { EXPECT_EQ(zlibPeek(noisy, 5), noise.first(5)); },
        [&] { EXPECT_EQ(zlibPeek(abc, 50'000), "abc"); },
        [&] { EXPECT_EQ(zlibUncompress(zlibCompress(noise, "abc"), kMaxInflatedBytes, "abc"), noise); },
    };
    for (int index = 0; const auto& lastRecord : lastRecords) {
        SCOPED_TRACE(index++);
        lastRecord();
        EXPECT_EQ(zlibCompress("abc"), abc);
        lastRecord();
        EXPECT_EQ(zlibUncompress(abc), "abc");
        lastRecord();
        EXPECT_EQ(zlibPeek(abc, 2), "ab");
        lastRecord();
        EXPECT_FALSE(zlibUncompress(abc.chopped(1) + 'x')) << "the checksum is checked again";
    }
}

TEST(ZlibTest, StopsAtTheInflatedLimit) {
    EXPECT_EQ(zlibUncompress(zlibCompress(QByteArray(kMaxInflatedBytes, 0))).value().size(), kMaxInflatedBytes);
    EXPECT_FALSE(zlibUncompress(zlibCompress(QByteArray(kMaxInflatedBytes + 1, 0))));
}

} // namespace
} // namespace outland

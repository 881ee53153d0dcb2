// The medium's compressed files: names, what they carry, and damage found.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "install/medium_file.h"
#include "install_fixture.h"

namespace {

// Two of the tests write plain bytes into a temporary folder, pack them with compressMediumFile
// and expand them again through a file descriptor. One then compares the header and the bytes with
// what went in; the other changes the packed bytes first and expects a refusal. The name test
// needs no files at all.
std::string writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    QFile file(dir.filePath(QString::fromLatin1(name)));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName().toStdString();
}

// The output is truncated on opening, so one path can serve several calls. Only the result is
// handed back; the errno of a failed write stays here.
ExpandResult expand(const std::string& packed, const std::string& out_path)
{
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int write_errno = 0;
    const ExpandResult result = expandMediumFile(packed, true, out, write_errno);
    ::close(out);
    return result;
}

}  // namespace

TEST(MediumFile, CompressedNameReplacesTheLastLetter)
{
    // The letter is replaced, not added, so the packed name keeps its length. A one-letter name
    // becomes just the underscore, and an empty name stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Marzel.lib", "Marzel.li_"}, {"wthor.trn", "wthor.tr_"}, {"wth_1990.wtb", "wth_1990.wt_"},
        {"marzel", "marze_"},         {"a", "_"},                 {"", ""},
    };
    for (const auto& [name, packed] : cases)
        EXPECT_EQ(compressedName(name), packed) << name;
}

TEST(MediumFile, ExpandsToTheSameBytesWithVersionAndMode)
{
    QTemporaryDir dir;
    QByteArray bytes;
    // The largest product, 199999 * 7919 = 1583792081, still fits a 32-bit int; a much longer loop
    // would overflow it.
    for (int i = 0; i < 200000; ++i)
        bytes.append(char((i * 7919) >> 3));
    const std::string source = writeFile(dir, "data.bin", bytes);
    const std::string packed = dir.filePath("data.bi_").toStdString();
    ASSERT_TRUE(compressMediumFile(source, packed, "3.5", 0755));
    MediumHeader header;
    ASSERT_TRUE(readMediumHeader(packed, header));
    EXPECT_EQ(header.version, "3.5");
    EXPECT_EQ(header.mode, 0755);
    EXPECT_EQ(header.size, std::uint64_t(bytes.size()));
    const std::string out = dir.filePath("out").toStdString();
    EXPECT_EQ(expand(packed, out), ExpandResult::OK);
    EXPECT_EQ(fileBytes(QString::fromStdString(out)), bytes);
}

TEST(MediumFile, DamagedFilesCannotBeRead)
{
    QTemporaryDir dir;
    const std::string source = writeFile(dir, "text.txt", QByteArray(5000, 'x') + "end");
    const std::string packed = dir.filePath("text.tx_").toStdString();
    ASSERT_TRUE(compressMediumFile(source, packed, "3.5", 0644));
    const QByteArray good = fileBytes(QString::fromStdString(packed));
    // Each case starts from its own copy of the good bytes, so the damages do not add up. The two
    // replacements swap one byte for one byte and keep the length.
    const std::pair<const char*, QByteArray> damages[] = {
        {"truncated stream", good.left(good.size() - 4)},
        {"only the header", good.left(24)},
        {"changed size", QByteArray(good).replace(11, 1, "\x01")},
        {"changed checksum", QByteArray(good).replace(19, 1, "\x55")},
        {"not a medium file", QByteArray("plain text, not compressed")},
    };
    for (const auto& [what, bytes] : damages) {
        // The same file is rewritten in each round, so only the current damage is on disk.
        const std::string damaged = writeFile(dir, "damaged.tx_", bytes);
        EXPECT_EQ(expand(damaged, dir.filePath("out").toStdString()), ExpandResult::CANNOT_READ_SOURCE) << what;
    }
}

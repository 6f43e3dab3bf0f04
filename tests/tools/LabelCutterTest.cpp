// Cutting a printer stream into labels, and numbering the label files.
#include "printer-capture/LabelCutter.h"
#include "printer-capture/LabelStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using printercapture::LabelCutter;
using printercapture::LabelStore;

namespace {

// Feeds the chunks, then lets the stream go idle; every label in the order it completed.
QList<QByteArray> cut(const QList<QByteArray> &chunks, bool idle = true)
{
    // One cutter takes all the chunks, so a label split between them can be joined.
    LabelCutter cutter;
    QList<QByteArray> labels;
    for (const QByteArray &chunk : chunks)
        labels += cutter.feed(chunk);
    // Text has no end mark of its own, so without this step trailing text would be missing from
    // the result.
    if (idle)
        labels += cutter.idle();
    return labels;
}

} // namespace

TEST(LabelCutter, CutsZplAndTextLabels)
{
    struct Case
    {
        const char *name;
        QList<QByteArray> chunks;
        QList<QByteArray> labels;
    };
    // The chunks "^X", "A^FDa^FS^" and "XZ" must give one label, so the cutter has to carry half a
    // command over to the next feed. Line breaks ahead of a label's first byte are dropped, while
    // those inside or ending a text label stay: "\n", "\n", "L1\n" after a ZPL label gives "L1\n".
    const Case cases[] = {
        {"two ZPL labels in one write, line breaks between them dropped",
         {"^XA^FDa^FS^XZ\r\n^XA^FDb^FS^XZ\n"},
         {"^XA^FDa^FS^XZ", "^XA^FDb^FS^XZ"}},
        {"ZPL split inside its commands", {"^X", "A^FDa^FS^", "XZ"}, {"^XA^FDa^FS^XZ"}},
        {"ZPL commands in lower case", {"^xa^FDa^FS^xz"}, {"^xa^FDa^FS^xz"}},
        {"text lines kept byte for byte until idle",
         {"LINHA 1\n", "LINHA 2 \xc3\xa7\n"},
         {"LINHA 1\nLINHA 2 \xc3\xa7\n"}},
        {"text ended by a ZPL label", {"TEXTO\n^XA^XZ"}, {"TEXTO\n", "^XA^XZ"}},
        {"text after a ZPL label keeps its own lines",
         {"^XA^XZ\n", "\n", "L1\n"},
         {"^XA^XZ", "L1\n"}},
        {"only line breaks: no label", {"\r\n\n"}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cut(c.chunks), c.labels) << c.name;
}

TEST(LabelCutter, OpenZplLabelWaitsForItsEndAndIsKeptAtTheEnd)
{
    LabelCutter cutter;
    EXPECT_TRUE(cutter.feed("^XA^FDmeio").isEmpty());
    EXPECT_TRUE(cutter.idle().isEmpty()); // a printer waits for ^XZ too
    // The result holds both halves, which shows that idle left the open label in place.
    EXPECT_EQ(cutter.feed("^FS^XZ"), QList<QByteArray>{"^XA^FDmeio^FS^XZ"});

    cutter.feed("^XA^FDcortado");
    // Unlike idle, finish hands out a ZPL label that never got its ^XZ, and leaves the cutter
    // empty.
    EXPECT_EQ(cutter.finish(), QList<QByteArray>{"^XA^FDcortado"}); // nothing received is lost
    EXPECT_FALSE(cutter.hasPending());
}

TEST(LabelStore, NumbersGoOnAndNothingIsOverwritten)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("labels"));
    QDir().mkpath(folder);
    // Placed before the store opens, so numbering has to continue from 7 and the first label
    // becomes 0008 rather than 0001.
    QFile old(QDir(folder).filePath(QStringLiteral("label-0007.txt")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier run");
    old.close();

    LabelStore store(folder);
    ASSERT_TRUE(store.open());
    EXPECT_EQ(QFileInfo(store.write("a")).fileName(), "label-0008.txt");
    // a file that appeared meanwhile keeps its bytes; the label takes the next number
    QFile other(QDir(folder).filePath(QStringLiteral("label-0009.txt")));
    // Created after open(), so a count taken there would lead to 0009; write has to notice the
    // clash itself and move on to 0010.
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("someone else");
    other.close();
    const QString path = store.write("b");
    EXPECT_EQ(QFileInfo(path).fileName(), "label-0010.txt");

    // The marker text keeps a file that can't be opened distinct from an empty one.
    const auto bytes = [](const QString &p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    EXPECT_EQ(bytes(old.fileName()), "earlier run");
    EXPECT_EQ(bytes(other.fileName()), "someone else");
    EXPECT_EQ(bytes(path), "b");
    // The four are 0007, 0008, 0009 and 0010; hidden files are listed too, so a leftover dot file
    // would raise the count.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 4); // no temporary left
}

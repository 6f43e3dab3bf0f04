// The module's settings file: read as it stands whenever a setting is asked, an environment
// variable winning over it.
#include "shared/ModuleSettings.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks where a setting's value comes from: its own environment variable first, then the file
// named by PESAGEMDESOSSA_CONFIG, then the default of the caller, or an invalid value without one.
// The helper replaces a file's text and gives it a chosen modification time, so the test can step
// through edits without waiting for the clock. The variables belong to the whole process, so the
// test unsets both at its end.
void write(const QString &path, const QByteArray &text, const QDateTime &changed)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    // Reopened without Truncate, because setFileTime needs an open file and the text just written
    // must stay.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
}

TEST(ModuleSettings, AChangedFileIsReadAgainAndTheEnvironmentWins)
{
    QTemporaryDir folder;
    const QString ini = folder.filePath("module.ini");
    qputenv("PESAGEMDESOSSA_CONFIG", ini.toUtf8());
    const QDateTime t0 = QDateTime::currentDateTime().addSecs(-60);

    EXPECT_EQ(shared::moduleSetting("printer/timeout_ms", 5000).toInt(), 5000) << "no file";
    write(ini, "[printer]\ntimeout_ms=250\n", t0);
    EXPECT_EQ(shared::moduleSetting("printer/timeout_ms", 5000).toInt(), 250);
    EXPECT_EQ(shared::moduleSetting("printer/COM2", "/dev/ttyS1").toString(), "/dev/ttyS1");

    // the same size, a later time: edited while the station runs
    write(ini, "[printer]\ntimeout_ms=900\n", t0.addSecs(1));
    EXPECT_EQ(shared::moduleSetting("printer/timeout_ms", 5000).toInt(), 900);
    // another file named
    const QString other = folder.filePath("other.ini");
    write(other, "som_ok=/tmp/ok.wav\n", t0);
    qputenv("PESAGEMDESOSSA_CONFIG", other.toUtf8());
    EXPECT_EQ(shared::moduleSetting("som_ok").toString(), "/tmp/ok.wav");
    EXPECT_FALSE(shared::moduleSetting("printer/timeout_ms").isValid());
    // the file gone
    QFile::remove(other);
    EXPECT_FALSE(shared::moduleSetting("som_ok").isValid());

    qputenv("PESAGEMDESOSSA_CONFIG", ini.toUtf8());
    // The key "printer/timeout_ms" maps to the prefix plus PRINTER_TIMEOUT_MS; its 40 wins over
    // the 900 in the file.
    qputenv("PESAGEMDESOSSA_PRINTER_TIMEOUT_MS", "40");
    EXPECT_EQ(shared::moduleSetting("printer/timeout_ms", 5000).toInt(), 40);
    qunsetenv("PESAGEMDESOSSA_PRINTER_TIMEOUT_MS");
    qunsetenv("PESAGEMDESOSSA_CONFIG");
}

} // namespace

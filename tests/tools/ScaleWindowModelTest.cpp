// The scale window's weight box and switches give the frames the command-line simulator sends.
#include "scale-sim-window/ScaleWindowModel.h"
#include "support/DeviceTestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <gtest/gtest.h>

using scalesim::ScaleProtocol;
using scalesim::ScaleWindowModel;

TEST(ScaleWindowModel, WeightBoxTakesKilogramsWithPointDecimals)
{
    struct Case
    {
        const char *text;
        bool ok;
        qint64 grams;
    };
    const Case cases[] = {
        {"12.345", true, 12345}, {" 7 ", true, 7000},   {"0.5", true, 500},
        {"-1.25", true, -1250},  {"0.001", true, 1},    {"4.", true, 4000},
        {"12,345", false, 0},    {"1.2345", false, 0},  {"", false, 0},
        {"abc", false, 0},       {"1e3", false, 0},     {"1,234.5", false, 0},
        {".5", false, 0},        {"1234567", false, 0},
    };
    for (const Case &c : cases) {
        qint64 grams = -99;
        EXPECT_EQ(ScaleWindowModel::parseWeightBox(QString::fromUtf8(c.text), &grams), c.ok)
            << c.text;
        if (c.ok) {
            EXPECT_EQ(grams, c.grams) << c.text;
        }
    }
    ScaleWindowModel model;
    ASSERT_TRUE(model.setWeightText(QStringLiteral("3.200")));
    EXPECT_FALSE(model.setWeightText(QStringLiteral("3,5"))); // refused: the weight stays
    EXPECT_EQ(model.grams(), 3200);
    EXPECT_EQ(ScaleWindowModel::weightText(-1250), "-1.250");
    EXPECT_EQ(ScaleWindowModel::visibleFrame("E 12.345\r\n"), "E 12.345<CR><LF>");
}

// The command-line simulator on demand: a weight line on its input, then one read command on
// its TCP port gives the frame it sends for that weight.
TEST(ScaleWindowModel, FramesMatchTheCommandLineSimulator)
{
    for (const char *format : {"generic", "toledo", "lider"}) {
        QProcess sim;
        sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sim.start(QStringLiteral(SCALE_SIM_PATH),
                  {"--tcp", "0", "--on-demand", "5", "--format", format});
        ASSERT_TRUE(sim.waitForStarted(5000));
        ASSERT_TRUE(devtest::waitUntil([&] { return sim.canReadLine(); }));
        const auto port = QRegularExpression(QStringLiteral(":(\\d+)"))
                              .match(QString::fromUtf8(sim.readLine()))
                              .captured(1)
                              .toUShort();
        QTcpSocket scale;
        scale.connectToHost(QStringLiteral("127.0.0.1"), port);
        ASSERT_TRUE(scale.waitForConnected(3000));

        scalesim::Config config;
        ASSERT_TRUE(ScaleProtocol::parseFormat(QString::fromLatin1(format), &config.format));
        ScaleWindowModel model(config);
        model.setOnDemand(true, 5);
        for (const char *weight : {"0", "12.345", "0.005", "-1.250", "150.4"}) {
            for (bool stable : {true, false}) {
                ASSERT_TRUE(model.setWeightText(QString::fromLatin1(weight)));
                model.setStable(stable);

                sim.write(QByteArray(weight) + (stable ? " stable\n" : " unstable\n"));
                ASSERT_TRUE(devtest::waitUntil([&] { return sim.canReadLine(); }));
                sim.readLine(); // "weight ...": the line is taken
                scale.write("\005");
                QByteArray frame;
                devtest::waitUntil([&] {
                    frame += scale.readAll();
                    return frame.size() >= model.frame().size();
                });
                EXPECT_EQ(frame, model.frame()) << format << ' ' << weight << ' ' << stable;
                EXPECT_EQ(model.protocol().answer("\005"), model.frame());
            }
        }
        sim.write("quit\n");
        EXPECT_TRUE(sim.waitForFinished(3000));
    }
}

TEST(ScaleWindowModel, ContinuousModeAnswersNoCommand)
{
    ScaleWindowModel model;
    ASSERT_TRUE(model.setWeightText(QStringLiteral("2.5")));
    model.setOnDemand(true, 0x05);
    model.setOnDemand(false, 0x05);
    EXPECT_FALSE(model.onDemand());
    EXPECT_EQ(model.protocol().answer("\005"), "");
    EXPECT_EQ(model.grams(), 2500); // switching modes keeps the weight
    EXPECT_EQ(model.commandChar(), 0x05);
}

// How many scale frames one core turns into weights: the packet splitter on a byte stream cut
// into small reads, the generic routine's interpreter, and the fixed routine's frame formats.
#include "devices/FrameAssembler.h"
#include "devices/LeituraFixa.h"
#include "devices/TBalanca.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// Makes 64 frames of ten characters: a flag, the weight right-aligned in seven, and CR LF. For i =
// 1, 10007 becomes 10.007 and the frame "E 10.007"; every fourth frame, from i = 0, has the flag O
// instead.
QStringList genericFrames()
{
    QStringList frames;
    for (int i = 0; i < 64; ++i)
        frames << QStringLiteral("%1%2\r\n")
                      .arg(i % 4 ? QLatin1Char('E') : QLatin1Char('O'))
                      .arg(QString::number(10000 + i * 7).insert(2, u'.'), 7);
    return frames;
}

// Mirrors the layout of genericFrames, with positions counted from 1: the flag is character 1 and
// the weight the seven from character 2. Change both together.
devices::TBalanca genericScale()
{
    devices::TBalanca b;
    b.setPosicaoCaracterEstabilizacao(1);
    b.setCaracterPesoEstavel(QStringLiteral("E"));
    b.setPosicaoInicioPeso(2);
    b.setTamanhoPeso(7);
    b.setCasasDecimaisPeso(3);
    b.setUtilizaEstabilizacaoBalanca(1);
    return b;
}

} // namespace

static void BM_TBalancaFrame(benchmark::State &state)
{
    const QStringList frames = genericFrames();
    devices::TBalanca b = genericScale();
    qsizetype i = 0;
    for (auto _ : state) {
        b.processarString(frames[i++ % frames.size()]);
        benchmark::DoNotOptimize(b.PesoGramas());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TBalancaFrame);

// Bytes as a serial port delivers them (reads of 5 bytes), split and interpreted.
static void BM_SerialStreamToWeights(benchmark::State &state)
{
    // The stream is 640 bytes, so reads of 5 cut every frame in two. It ends in the stop string,
    // so no partial frame is left over for the next iteration.
    const QByteArray stream = genericFrames().join(QString()).toLatin1();
    devices::FrameAssembler splitter;
    splitter.setStopString("\n");
    devices::TBalanca b = genericScale();
    for (auto _ : state) {
        for (qsizetype at = 0; at < stream.size(); at += 5)
            for (const QByteArray &frame : splitter.feed(stream.mid(at, 5)))
                b.processarString(QString::fromLatin1(frame));
        benchmark::DoNotOptimize(b.PesoGramas());
    }
    // The 64 is the number of frames genericFrames returns and has to follow it.
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_SerialStreamToWeights);

static void BM_LiderReadWithSeveralFrames(benchmark::State &state)
{
    // One read with a complete O frame, a complete E frame and a third cut short. The bytes 2 and
    // 3 around them match inicioString and fimString.
    const QString read = QStringLiteral("\x02  11,000O\x03\x02  12,345E\x03\x02  12,3");
    devices::ParametrosLeituraFixa p;
    p.balanca = QStringLiteral("LIDER");
    p.inicioString = 2;
    p.fimString = 3;
    p.caracterEstab = QStringLiteral("E");
    p.numeroDecimais = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(devices::interpretarQuadroFixo(read, p));
    // Counts reads, not the frames inside them.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LiderReadWithSeveralFrames);

// The generic routine's frame interpreter (TBalanca) under any settings and frames: a weight
// comes only from a frame whose weight field is an unsigned decimal of ASCII digits, a rejected
// frame is never stable and leaves the weight as it was, and the repetition method calls a
// weight stable only after enough accepted, equal frames in a row.
#include "FuzzRule.h"
#include "devices/TBalanca.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// The weight field as the settings place it, read independently of TBalanca.
QString weightField(QString frame, int position, int length)
{
    frame.remove(u'\r').remove(u'\n');
    if (position < 1)
        position = 1;
    if (length <= 0 || position > frame.size())
        return {};
    return frame.mid(position - 1, length);
}

bool readableField(const QString &field)
{
    bool digit = false;
    for (QChar c : field) {
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c != u' ' && c != u'.' && c != u',')
            return false;
    }
    return digit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    devices::TBalanca b;
    const int posEstab = in.ConsumeIntegralInRange<int>(0, 12);
    const char stableChar = in.ConsumeIntegral<char>();
    const int posPeso = in.ConsumeIntegralInRange<int>(0, 12);
    const int tamPeso = in.ConsumeIntegralInRange<int>(0, 12);
    const int method = in.ConsumeIntegralInRange<int>(0, 2); // 1: the character decides
    const int repeats = in.ConsumeIntegralInRange<int>(0, 4);
    const bool onDemand = in.ConsumeIntegralInRange<int>(0, 5) == 0;
    b.setPosicaoCaracterEstabilizacao(qint16(posEstab));
    b.setCaracterPesoEstavel(QString(QLatin1Char(stableChar)));
    b.setPosicaoInicioPeso(qint16(posPeso));
    b.setTamanhoPeso(qint16(tamPeso));
    b.setCasasDecimaisPeso(qint16(in.ConsumeIntegralInRange<int>(0, 6)));
    b.setUtilizaEstabilizacaoBalanca(qint16(method));
    b.setQuantidadeVerificacoesPeso(qint16(repeats));
    b.setUtilizaProtocoloPrt1(onDemand);

    bool lastAccepted = false;
    qint64 lastWeight = 0;
    int run = 0; // accepted frames in a row with the same weight, after the first
    while (in.remaining_bytes() > 0) {
        const std::string raw = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<size_t>(0, 24));
        const QByteArray bytes(raw.data(), qsizetype(raw.size()));
        // Bytes as the ports deliver them, or text that may hold digits of other scripts.
        const bool asText = in.ConsumeBool();
        const QString frame = asText ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
        const qint64 before = b.PesoGramas();
        b.processarString(asText ? QVariant(frame) : QVariant(bytes));

        if (!readableField(weightField(frame, posPeso, tamPeso)))
            FUZZ_RULE(!b.StringProcessada());
        if (!b.StringProcessada()) {
            FUZZ_RULE(!b.PesoEstavel());
            FUZZ_RULE(b.PesoGramas() == before);
            lastAccepted = false;
            run = 0;
            continue;
        }
        FUZZ_RULE(b.PesoGramas() >= 0);
        run = lastAccepted && b.PesoGramas() == lastWeight ? run + 1 : 0;
        lastAccepted = true;
        lastWeight = b.PesoGramas();
        if (onDemand)
            FUZZ_RULE(b.PesoEstavel());
        else if (method == 0)
            FUZZ_RULE(b.PesoEstavel() == (repeats > 0 && run >= repeats));
        else if (b.PesoEstavel()) // fixed positions count from 1; below 1 counts as 1
            FUZZ_RULE(method == 1 && qMax(posEstab, 1) <= frame.size() &&
                      frame[qMax(posEstab, 1) - 1] == QLatin1Char(stableChar));
    }
    return 0;
}

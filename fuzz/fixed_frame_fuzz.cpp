// The fixed routine's frame formats (TOLEDO, LIDER, DIGITRON) under any parameters and frames:
// a weight comes only from a usable frame whose weight text is a number, and the last complete
// start...end pair holds neither character.
#include "FuzzRule.h"
#include "devices/LeituraFixa.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    static const char *const kModels[] = {"TOLEDO", "LIDER", "DIGITRON", "OUTRA"};
    devices::ParametrosLeituraFixa p;
    p.balanca = QLatin1String(kModels[in.ConsumeIntegralInRange<int>(0, 3)]);
    p.inicioString = in.ConsumeIntegralInRange<int>(0, 255);
    p.fimString = in.ConsumeIntegralInRange<int>(0, 255);
    p.posicoesEstab = in.ConsumeIntegralInRange<int>(-2, 30);
    p.posicoesPeso = in.ConsumeIntegralInRange<int>(-2, 30);
    p.tamanhoString = in.ConsumeIntegralInRange<int>(-2, 30);
    p.caracterEstab = QString(QLatin1Char(in.ConsumeIntegral<char>()));
    p.numeroDecimais = in.ConsumeIntegralInRange<int>(0, 6);
    const bool asText = in.ConsumeBool();
    const std::string raw = in.ConsumeRemainingBytesAsString();
    const QByteArray bytes(raw.data(), qsizetype(raw.size()));
    const QString frame = asText ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);

    const devices::QuadroFixo q = devices::interpretarQuadroFixo(frame, p);
    if (q.pesoValido) {
        FUZZ_RULE(q.utilizavel);
        // Between the blanks (control characters count as blanks) only a decimal number.
        QString number = q.textoPeso;
        while (!number.isEmpty() && number.front().unicode() <= ' ')
            number.remove(0, 1);
        while (!number.isEmpty() && number.back().unicode() <= ' ')
            number.chop(1);
        FUZZ_RULE(!number.isEmpty());
        for (QChar c : number)
            FUZZ_RULE((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' ||
                      c == u'e' || c == u'E');
        FUZZ_RULE(qAbs(q.pesoGramas) <= Q_INT64_C(1000000000000));
    }
    if (!q.utilizavel)
        FUZZ_RULE(!q.pesoValido && q.textoPeso.isEmpty());

    const QChar start(char16_t(p.inicioString)), end(char16_t(p.fimString));
    const QString last = devices::extrairUltimoQuadro(frame, start, end);
    FUZZ_RULE(!last.contains(end));
    FUZZ_RULE(start == end || !last.contains(start));
    return 0;
}

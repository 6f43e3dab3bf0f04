// A read code under any bytes and any barcode layout: its kind follows its prefix, what the
// station keeps of it is trimmed and free of control characters, and every slice a layout cuts
// lies inside the code.
#include "FuzzRule.h"
#include "weighing/labelreading/LabelCode.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace weighing::labelreading;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int posicao = in.ConsumeIntegralInRange<int>(-3, 60);
    const int quantidade = in.ConsumeIntegralInRange<int>(-3, 60);
    const int fabrica = in.ConsumeIntegral<int>();
    const bool comFatia = in.ConsumeBool();
    const bool utf8 = in.ConsumeBool();
    const std::string bruto = in.ConsumeRemainingBytesAsString();
    const QByteArray bytes(bruto.data(), qsizetype(bruto.size()));
    const QString lido = utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);

    const QString codigo = aparado(lido);
    FUZZ_RULE(lido.contains(codigo));
    FUZZ_RULE(codigo.isEmpty() ||
              (codigo.front().unicode() > u' ' && codigo.back().unicode() > u' '));

    // The kind is the prefix's.
    const LabelKind tipo = tipoEtiqueta(codigo);
    if (codigo.startsWith(u"OP") || codigo.startsWith(u"RP"))
        FUZZ_RULE(tipo == LabelKind::GroupedLot);
    else if (codigo.startsWith(u'P'))
        FUZZ_RULE(tipo == LabelKind::Pallet);
    else if (codigo.startsWith(u'G'))
        FUZZ_RULE(tipo == LabelKind::HookRack);
    else if (codigo.startsWith(u'R'))
        FUZZ_RULE(tipo == LabelKind::Traceability);
    else
        FUZZ_RULE(tipo == LabelKind::Box);

    // A code the station takes is short and holds no control character.
    if (codigoIlegivel(codigo).isEmpty()) {
        FUZZ_RULE(codigo.size() <= kTamanhoMaximoCodigo);
        for (const QChar c : codigo)
            FUZZ_RULE(c.unicode() >= u' ' && c.category() != QChar::Other_Control);
    }

    // A layout's slice lies inside the code, and is never longer than the layout says.
    const std::optional<LayoutSlice> fatiaCaixa =
        comFatia ? std::optional(LayoutSlice{posicao, quantidade}) : std::nullopt;
    const BoxNumber caixa = numeroCaixa(codigo, fatiaCaixa, fabrica);
    FUZZ_RULE(caixa.numero.size() <= std::max(0, caixa.tamanhoEsperado));
    if (!caixa.numero.isEmpty()) {
        FUZZ_RULE(posicao >= 1 && posicao <= codigo.size());
        FUZZ_RULE(QStringView(codigo).mid(posicao - 1).startsWith(caixa.numero));
    }
    if (!fatiaCaixa)
        FUZZ_RULE(caixa.numero.isEmpty() && caixa.completo());
    const QString pedaco = fatia(codigo, posicao, quantidade);
    FUZZ_RULE(pedaco.size() <= std::max(0, quantidade));

    // The band's letter becomes its digit; nothing else changes.
    const QString normal = normalizaBanda(codigo);
    FUZZ_RULE(normal.size() == codigo.size());
    for (qsizetype i = 0; i < codigo.size(); ++i)
        if (normal[i] != codigo[i])
            FUZZ_RULE(i == 14 && ((codigo[i] == u'A' && normal[i] == u'1') ||
                                  (codigo[i] == u'B' && normal[i] == u'2')));

    // The parts of a traceability label and a hook rack's identifier stay inside the code.
    FUZZ_RULE(textoRegistroAbate(codigo).size() <= 13);
    FUZZ_RULE(idGancheira(codigo).size() <= 15);
    const QChar banda = caractere(codigo, 15);
    const QChar peca = caractere(codigo, 16);
    const QString campo = campoPeca(digito(banda), digito(peca));
    FUZZ_RULE(campo.isEmpty() || (campo.size() == 2 && (campo[0] == u'A' || campo[0] == u'B') &&
                                  campo[1] >= u'1' && campo[1] <= u'3'));
    return 0;
}

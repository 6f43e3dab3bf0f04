/*
 * Takes a scanned code apart with string work alone, keeping no state between calls. The kind and
 * validity tests look at the code as given, so blanks must be cut first. Box numbers, slaughter
 * records and hook-rack identifiers are cut by the same bounds-checked slice, which counts from 1.
 */
#include "weighing/labelreading/LabelCode.h"

#include <algorithm>

#include <QCoreApplication>

namespace weighing::labelreading {

namespace {

bool branco(QChar c)
{
    // Compares the code value, so NUL, STX and tabs count as blank while a no-break space (U+00A0)
    // does not.
    return c.unicode() <= u' ';
}

} // namespace

QString aparado(QStringView codigo)
{
    qsizetype inicio = 0;
    qsizetype fim = codigo.size();
    while (inicio < fim && branco(codigo[inicio]))
        ++inicio;
    while (fim > inicio && branco(codigo[fim - 1]))
        --fim;
    return codigo.mid(inicio, fim - inicio).toString();
}

LabelKind tipoEtiqueta(QStringView codigo)
{
    // "RP" has to be tested before the single "R" below, or a reception label would pass for a
    // traceability one. Case matters: "op" ends up as a box.
    if (codigo.startsWith(u"OP") || codigo.startsWith(u"RP"))
        return LabelKind::GroupedLot;
    if (codigo.startsWith(u'P'))
        return LabelKind::Pallet;
    if (codigo.startsWith(u'G'))
        return LabelKind::HookRack;
    if (codigo.startsWith(u'R'))
        return LabelKind::Traceability;
    return LabelKind::Box;
}

QString codigoIlegivel(QStringView codigo)
{
    if (codigo.size() > kTamanhoMaximoCodigo)
        return QCoreApplication::translate(
                   "weighing::labelreading::LabelCode",
                   "Código de barras inválido: tem %1 caracteres, e nenhuma etiqueta "
                   "passa de %2. Leia a etiqueta novamente.")
            .arg(codigo.size())
            .arg(kTamanhoMaximoCodigo);
    // Runs over UTF-16 units, so a character stored as a surrogate pair is refused at its first
    // half.
    for (const QChar c : codigo)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c.isSurrogate() || c.category() == QChar::Other_NotAssigned)
            return QCoreApplication::translate(
                "weighing::labelreading::LabelCode",
                "Código de barras inválido: contém caracteres que nenhuma "
                "etiqueta tem. Leia a etiqueta novamente.");
    return {};
}

QString fatia(QStringView codigo, int posicao, int quantidade)
{
    if (posicao < 1 || quantidade <= 0 || posicao > codigo.size())
        return {};
    const qsizetype inicio = posicao - 1;
    // An 18-character code cut from position 15 for 10 characters starts at index 14 and yields
    // the remaining 4.
    const qsizetype n = std::min<qsizetype>(quantidade, codigo.size() - inicio);
    return codigo.mid(inicio, n).toString();
}

BoxNumber numeroCaixa(QStringView codigo, const std::optional<LayoutSlice> &caixa,
                      int digitosFabrica)
{
    BoxNumber b;
    if (!caixa)
        return b;
    // Layout columns are small numbers; a negative or absurd one cuts nothing.
    const int fabrica = digitosFabrica > 0 ? std::min(digitosFabrica, 1000) : 0;
    const int quantidade = caixa->quantidade > 0 ? std::min(caixa->quantidade, 1000) : 0;
    // Set even when the code is too short: 10 digits plus 2 of the factory expect 12, so an
    // 11-character code read from position 1 leaves completo() false.
    b.tamanhoEsperado = quantidade + fabrica;
    b.numero = fatia(codigo, caixa->posicao, b.tamanhoEsperado);
    return b;
}

QString normalizaBanda(QStringView codigo)
{
    QString r = codigo.toString();
    // Index 14 is position 15; shorter codes come back unchanged.
    if (r.size() >= 15) {
        if (r[14] == u'A')
            r[14] = u'1';
        else if (r[14] == u'B')
            r[14] = u'2';
    }
    return r;
}

QChar caractere(QStringView codigo, int posicao)
{
    return posicao >= 1 && posicao <= codigo.size() ? codigo[posicao - 1] : QChar();
}

int digito(QChar c)
{
    // Limited to ASCII digits, since the subtraction gives no valid value for digits of other
    // scripts.
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

QString textoRegistroAbate(QStringView codigo)
{
    return fatia(codigo, 2, 13);
}

QString campoPeca(int banda, int tipoPeca)
{
    if ((banda != 1 && banda != 2) || tipoPeca < 1 || tipoPeca > 3)
        return {};
    return QString(banda == 1 ? u'A' : u'B') + QString::number(tipoPeca);
}

QString idGancheira(QStringView codigo)
{
    return fatia(codigo, 2, 15).trimmed();
}

QString rotuloLoteAgrupado(QStringView prefixo, qint64 numero, qint64 codigoProduto)
{
    // The widths are minimums: 123 and 45 after "OP" give "OP00000012300000045", but a longer
    // number is not cut.
    return prefixo.toString() + QStringLiteral("%1").arg(numero, 9, 10, QChar(u'0')) +
           QStringLiteral("%1").arg(codigoProduto, 8, 10, QChar(u'0'));
}

} // namespace weighing::labelreading

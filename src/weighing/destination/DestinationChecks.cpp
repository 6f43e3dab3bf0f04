/*
 * Decides whether a carcass piece may be used for an order's destination market, working purely on
 * rows already loaded into the requirements and the piece. Each step in passo returns an empty
 * optional to let the piece pass or a filled refusal to stop it, and validarMercadoDestino chains
 * the steps so that the first refusal wins. The exemption test has to come first, because an
 * exempt piece skips every later step. Nothing here reads the database or keeps state, so a caller
 * can also run the steps singly while it loads their rows.
 */
#include "weighing/destination/DestinationChecks.h"

#include <QCoreApplication>
#include <QStringList>

namespace weighing::station {

namespace {

// Builds a refusal with sound and message box off unless asked for. The sound flag comes before
// the box flag here, the reverse of their order in DestinationRefusal, so check the position when
// passing a bare true. erroEtqGancheira keeps its default, and a step that needs it sets it
// afterwards.
DestinationRefusal recusa(const QString &texto, int tamanho, bool somErro = false,
                          bool caixa = false)
{
    DestinationRefusal r;
    r.mensagem = texto;
    r.tamanho = tamanho;
    r.caixaMensagem = caixa;
    r.somErro = somErro;
    return r;
}

// Prints up to 15 significant digits without padding zeros, so a limit of 5.8 shows as "5.8" and
// 6.0 as "6".
QString numero(double v)
{
    return QString::number(v, 'g', 15);
}

// An invalid date comes out as an empty string, so a message built with it shows a blank instead
// of failing.
QString data(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QString letraDoLado(const QString &lado)
{
    if (lado == QLatin1String("1"))
        return QStringLiteral("A");
    if (lado == QLatin1String("2"))
        return QStringLiteral("B");
    return lado;
}

// classificadoAbate is left out on purpose of the result: an order that demands only that yields
// false, and semCarcaca then lets a piece without a carcass go on.
bool exigeCarcaca(const DestinationRequirements &e)
{
    return e.dataAbate || e.ph || e.tempoMaturacao || e.exigenciaCronologia;
}

namespace passo {

bool isenta(const DestinationPiece &p)
{
    // Either value alone exempts the piece, before its lot is looked at.
    if (p.operacao == QLatin1String("R") || p.formaMovimentacao == QLatin1String("S"))
        return true;
    // All three lot conditions must hold together. An item lot in box "123" without quartering is
    // exempt, while the same lot in box "R123" is checked. The prefix test is case-sensitive, and
    // a piece with no lot is never exempt by this clause.
    return p.lote && p.lote->deItem && !p.lote->numeroCaixa.startsWith(QLatin1Char('R')) &&
           !p.lote->temQuarteio;
}

std::optional<DestinationRefusal> semCarcaca(const DestinationRequirements &e,
                                             const DestinationPiece &p)
{
    // The id must already hold the outcome of the look-up through the quartering, since 0 is read
    // here as a final "no carcass".
    if (!exigeCarcaca(e) || p.idCarcacaPesagem != 0)
        return std::nullopt;
    return recusa(QCoreApplication::translate(
                      "weighing::station::DestinationChecks",
                      "A etiqueta lida não foi gerada pela pesagem de Quarteio!\rNão é possível "
                      "obter dados necessários para validação de exigências do destino informado "
                      "nos Itens da Ordem de Venda desta O.P. !\rEsta etiqueta não pode ser lida "
                      "nesta O.P.!"),
                  16, true, true);
}

std::optional<DestinationRefusal> loteDesclassificado(const DestinationPiece &p)
{
    // The text serves both as flag and as content: empty means the lot is not disqualified, and
    // anything else is printed as the market name.
    if (p.desclassificacaoLote.isEmpty())
        return std::nullopt;
    return recusa(QCoreApplication::translate("weighing::station::DestinationChecks",
                                              "Operação não permitida!\rEsta carcaça pertence a "
                                              "um lote desclassificado para o Mercado de "
                                              "Destino %1!")
                      .arg(p.desclassificacaoLote),
                  18);
}

// Walks the origin rules in list order and reports the first one broken. A rule can refuse in two
// independent ways, through its permission and through its Chile classification, so a rule that
// passes the first test still goes through the second.
std::optional<DestinationRefusal> procedencias(const DestinationPiece &p)
{
    if (!p.registro)
        return std::nullopt;
    const QString lado = letraDoLado(p.lado);
    if (p.procedencias.isEmpty()) {
        // An empty rule list is refused only for an EU-enabled carcass; for the others, having no
        // rules means having no restriction.
        if (p.habilitadoUE) {
            DestinationRefusal r =
                recusa(QCoreApplication::translate(
                           "weighing::station::DestinationChecks",
                           "Não está parametrizado as procedências do Mercado Destino Informado "
                           "nos Itens desta Ordem de Produção.\rAcesse o cadastro de \"Destino "
                           "Abate\" e informe as procedências permitidas!!!"),
                       18);
            // Set by hand because recusa has no argument for it. It tells the caller that a
            // hook-rack reading failed along with this check.
            r.erroEtqGancheira = p.lendoGancheira;
            return r;
        }
        return std::nullopt;
    }
    for (const DestinationOriginRule &r : p.procedencias) {
        // A forbidding rule blocks only EU-enabled carcasses. For other carcasses it is passed
        // over here, yet its Chile requirement below still applies.
        if (!r.permitir && p.habilitadoUE)
            return recusa(QCoreApplication::translate("weighing::station::DestinationChecks",
                                                      "O Mercado Destino \"%1\" - %2 da O.V. não "
                                                      "permite carcaças habilitada para \"%3\" - "
                                                      "%4")
                              .arg(r.siglaDestino, r.descricaoDestino, r.siglaProcedencia,
                                   r.descricaoProcedencia),
                          18);
        if (r.exigeClassificacaoChile) {
            // Only the letter "A" selects side A; every other value, an empty one included, reads
            // side B. That is why the side goes through letraDoLado first, which turns "1" into
            // "A".
            const QString classificacao = lado == QLatin1String("A")
                                              ? p.registro->classificacaoChileA
                                              : p.registro->classificacaoChileB;
            // Empty parts are dropped so that a trailing separator cannot match an empty
            // classification: "X;Y;" gives just "X" and "Y". An empty list matches nothing, so the
            // piece is refused.
            const QStringList permitidas =
                r.classificacoesPermitidas.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            bool achou = false;
            // Spaces around either value are ignored, but upper and lower case must agree.
            for (const QString &c : permitidas)
                achou = achou || c.trimmed() == classificacao.trimmed();
            if (!achou)
                return recusa(QCoreApplication::translate("weighing::station::DestinationChecks",
                                                          "O Mercado Destino \"%1\" da O.V. não "
                                                          "permite a Classificação Chile \"%2\"")
                                  .arg(r.descricaoDestino, classificacao),
                              18);
        }
    }
    return std::nullopt;
}

std::optional<DestinationRefusal> dataAbate(const DestinationRequirements &e,
                                            const DestinationPiece &p)
{
    if (!e.dataAbate)
        return std::nullopt;
    // The order's own date is tested before the comparison, both to give its own message and
    // because the next test dereferences it.
    if (!p.dataAbateOrdem || !p.dataAbateOrdem->isValid())
        return recusa(
            QCoreApplication::translate("weighing::station::DestinationChecks",
                                        "Operação não Pemitida! É necessário informar a Data de "
                                        "Abate para a Ordem de Produção na Aba \"Lote "
                                        "Matéria-Prima\"."),
            20, true);
    // A missing slaughter record counts as a different date, so it is refused with the carcass
    // date left blank in the message.
    if (!p.registro || p.registro->dataAbate != *p.dataAbateOrdem)
        return recusa(
            QCoreApplication::translate("weighing::station::DestinationChecks",
                                        "A data de abate da ordem de produção (%1) não é "
                                        "a mesma do abate da carcaça (%2). \rE o destino "
                                        "informado na Ordem de Venda exige que essas "
                                        "datas sejam iguais.!")
                .arg(data(*p.dataAbateOrdem), p.registro ? data(p.registro->dataAbate) : QString()),
            20, true);
    return std::nullopt;
}

// Checks pH and maturation against the cold-room readings. The pH part takes one of two forms,
// numeric limits for an EU-enabled carcass or the classification result for the others, and the
// maturation part follows whichever form was used.
std::optional<DestinationRefusal> phMaturacao(const DestinationRequirements &e,
                                              const DestinationPiece &p)
{
    if (!e.ph && !e.tempoMaturacao)
        return std::nullopt;
    // Either requirement alone makes a reading compulsory. This return also guarantees that
    // first() below has an element.
    if (p.leiturasPh.isEmpty())
        return recusa(QCoreApplication::translate("weighing::station::DestinationChecks",
                                                  "PH não informado para esta Carcaça!\rData "
                                                  "Abate: %1\rSequência: %2")
                          .arg(p.registro ? data(p.registro->dataAbate) : QString(),
                               p.registro ? p.registro->sequenciaAbate : QString()),
                      22, true);
    // The first reading alone settles maturity, classification, hours and chamber, so the order of
    // the list matters. Only the numeric pH limits are tested against every reading.
    const DestinationPhReading &primeira = p.leiturasPh.first();
    if (e.ph && p.habilitadoUE) {
        const bool maturada = primeira.maturacao == 1;
        const double minimo = maturada ? e.minimoPhMaturado : e.minimoPh;
        const double maximo = maturada ? e.maximoPhMaturado : e.maximoPh;
        // Both limits are inclusive and one reading outside them is enough to refuse. With limits
        // 5.5 to 6.0, readings of 5.8 and 6.0 pass, while 5.8 and 6.1 are refused with 6.1 in the
        // message.
        for (const DestinationPhReading &l : p.leiturasPh)
            if (l.valorPh < minimo || l.valorPh > maximo)
                return recusa(QCoreApplication::translate("weighing::station::DestinationChecks",
                                                          "Esta carcaça não está classificada por "
                                                          "PH!\rPH Carcaça = %1\rPH Mercado "
                                                          "Destino = %2 a %3")
                                  .arg(numero(l.valorPh), numero(minimo), numero(maximo)),
                              22, true);
    } else if (e.ph) {
        const QString resultado = primeira.resultadoClassificacao.trimmed();
        // From model 2 upwards only "EX" passes, so an empty result is refused. Model 1 below
        // refuses only "NE", so there an empty result passes.
        if (e.modeloRastreabilidade >= 2 && resultado != QLatin1String("EX"))
            return recusa(QCoreApplication::translate("weighing::station::DestinationChecks",
                                                      "Esta carcaça não está classificada como "
                                                      "\"EX\" - Exportável na Digitação de PH. \rE "
                                                      "o destino informado na Ordem de Venda "
                                                      "exige que o PH seja verificado.!!"),
                          20, false, true);
        if (e.modeloRastreabilidade == 1 && resultado == QLatin1String("NE"))
            return recusa(QCoreApplication::translate("weighing::station::DestinationChecks",
                                                      "Esta carcaça não está classificada como "
                                                      "\"EX\" ou \"NR\" - Exportável ou Não "
                                                      "Exportável na Digitação de PH. \rE o "
                                                      "destino informado na Ordem de Venda exige "
                                                      "que o PH seja verificado.!!"),
                          20, false, true);
    }
    if (e.tempoMaturacao) {
        if (primeira.maturacao == 0)
            return recusa(
                QCoreApplication::translate("weighing::station::DestinationChecks",
                                            "A Carcaça pertence a uma Câmara que NÃO está marcada "
                                            "como Maturada na Digitação de PH!!"),
                22);
        // Whole hours are compared with a requirement that may hold a fraction: 24 hours satisfy
        // 24 but not 24.5.
        if (primeira.horas < e.qtdeTempoMaturacao)
            return recusa(QCoreApplication::translate("weighing::station::DestinationChecks",
                                                      "A quantidade de tempo de maturação - %1 "
                                                      "hora(s) -  é maior que o intervalo entre o "
                                                      "fechamento e a abertura da câmara (%2) - "
                                                      "%3 hora(s) -. \rE o destino informado na "
                                                      "Ordem de Venda exige que seja maior ou "
                                                      "igual.!!")
                              .arg(numero(e.qtdeTempoMaturacao), primeira.camara,
                                   QString::number(primeira.horas)),
                          20, true);
    }
    return std::nullopt;
}

std::optional<DestinationRefusal> desclassificacao(const DestinationRequirements &e,
                                                   const DestinationPiece &p)
{
    // The rows count only if the order demands slaughter classification or the carcass is
    // EU-enabled; otherwise they are ignored even when present.
    if ((!e.classificadoAbate && !p.habilitadoUE) || p.desclassificacoes.isEmpty())
        return std::nullopt;
    QStringList motivos;
    for (const DestinationDowngrade &m : p.desclassificacoes)
        motivos << m.motivo;
    // The market shown is that of the first row, while the reasons of all rows are joined.
    return recusa(
        QCoreApplication::translate("weighing::station::DestinationChecks",
                                    "Operação não Permitida! Carcaça foi Desclassificada "
                                    "para o Mercado de Destino %1\rMotivo(s) :%2")
            .arg(p.desclassificacoes.first().siglaMercado, motivos.join(QStringLiteral(" , "))),
        18);
}

std::optional<DestinationRefusal> cronologia(const DestinationRequirements &e,
                                             const DestinationPiece &p)
{
    // The piece's month range must lie wholly inside the order's. For an order of 0 to 30, a piece
    // of 24 to 30 passes, but 24 to 36 is refused because 30 is below 36.
    if (!e.exigenciaCronologia || (e.mesMinimoCronologia <= p.minimoMesesCronologia &&
                                   e.mesMaximoCronologia >= p.maximoMesesCronologia))
        return std::nullopt;
    return recusa(
        QCoreApplication::translate("weighing::station::DestinationChecks",
                                    "Esta carcaça possui uma cronologia(%1 - %2) não "
                                    "válida para o Destino da Ordem de Venda que prevê "
                                    "Cronologia de \"%3 à %4\". \rO destino informado "
                                    "na Ordem de Venda exige que a Cronologia seja "
                                    "válida!!")
            .arg(QString::number(p.minimoMesesCronologia), QString::number(p.maximoMesesCronologia),
                 QString::number(e.mesMinimoCronologia), QString::number(e.mesMaximoCronologia)),
        18, true, true);
}

} // namespace passo

// Expects every list of the piece to be filled beforehand. ValidarMercadoDestino runs the same
// steps between its queries, so a change of order here has to be made there too, or the two could
// report different refusals for one piece.
std::optional<DestinationRefusal> validarMercadoDestino(const DestinationRequirements &e,
                                                        const DestinationPiece &p)
{
    if (passo::isenta(p))
        return std::nullopt;
    if (auto r = passo::semCarcaca(e, p))
        return r;
    if (auto r = passo::loteDesclassificado(p))
        return r;
    if (auto r = passo::procedencias(p))
        return r;
    if (auto r = passo::dataAbate(e, p))
        return r;
    if (auto r = passo::phMaturacao(e, p))
        return r;
    if (auto r = passo::desclassificacao(e, p))
        return r;
    return passo::cronologia(e, p);
}

} // namespace weighing::station

/*
 * Decides, frame by frame, whether the weight on the scale may be offered, and fills a
 * ReadingOutput with just the fields that should change. The generic routine relies on the
 * stability TBalanca reports, while the fixed one also wants two equal stable readings. Both put a
 * stable positive gross's net into Peso_Gravar and offer it only while Nova_Pesagem is set;
 * depending on the routine, movement, a nearly empty scale or a changed weight after a refusal
 * sets that flag again. An on-demand answer runs through the same routines but is offered whatever
 * the flag says.
 */
#include "weighing/scale/ScaleReading.h"

#include "db/Query.h"
#include "db/Value.h"
#include "weighing/state/StationTares.h"

#include <QCoreApplication>

namespace weighing::station {
namespace {

// In grams. A moving net at or under this in the generic routine, or a stable gross under it in
// the fixed one, counts as the piece having left the scale.
constexpr qint64 kUmQuilo = 1000;

// Centésimos de quilo (two decimals), half away from zero: how a new weight is compared with
// the last recorded one.
qint64 centesimos(qint64 gramas)
{
    // Integer division truncates toward zero, so negatives are rounded as positives and negated:
    // 1234 gives 123, 1235 gives 124 and -1235 gives -124.
    return gramas >= 0 ? (gramas + 5) / 10 : -((-gramas + 5) / 10);
}

} // namespace

QString textoPeso(qint64 gramas)
{
    return db::formatGrams(gramas);
}

ScaleState ScaleReading::estadoEmMovimento(qint64 bruto) const
{
    if (bruto <= 0)
        return ScaleState::Zero;
    return bruto < m_estado.PesoMinimoBalanca ? ScaleState::BelowMinimum : ScaleState::Motion;
}

ScaleState ScaleReading::estadoEstavel(qint64 bruto, qint64 liquido, bool oferecido) const
{
    if (oferecido)
        return ScaleState::Stable;
    if (bruto <= 0 || liquido <= 0)
        return ScaleState::Zero;
    // Tested before Nova_Pesagem because a refusal clears that flag too; the other order would
    // report a refused weight as a piece to take off.
    if (m_refusedGross)
        return ScaleState::Refused;
    // The re-offer rule: the piece already weighed must leave the scale first.
    if (!m_estado.Nova_Pesagem)
        return ScaleState::TakeOffPiece;
    if (bruto < m_estado.PesoMinimoBalanca)
        return ScaleState::BelowMinimum;
    return ScaleState::Stable;
}

void ScaleReading::configurar(const devices::TParametrizacaoPeriferico &p)
{
    devices::configurarBalanca(m_balanca, p);
}

void ScaleReading::reiniciarComparacao()
{
    contador = 0;
    nPeso1 = -1;
    nPeso2 = -2;
    nPeso3 = -3;
}

// The caller must have set Peso_Gravar for this frame, since the offered text is made from it.
// Nova_Pesagem stays set, so later qualifying frames offer again until something clears it.
// Automatic weighing returns before the label box is touched.
void ScaleReading::oferecer(ReadingOutput &s, const ReadingInput &e)
{
    s.pesoOferecido = textoPeso(m_estado.Peso_Gravar);
    s.confirmaHabilitado = true;
    if (e.pesagemAutomatica) {
        s.clicarConfirma = true;
        return;
    }
    if (e.etiquetaManual && modoComLeitor(m_estado.formaEntrada) && e.tipoLeitor == u"L")
        m_estado.leitor_usb = true;
    s.etiquetaManual = m_estado.leitor_usb;
}

ReadingOutput ScaleReading::leituraGenerica(const QString &quadro, const ReadingInput &e)
{
    ReadingOutput s;
    m_balanca.processarString(quadro);
    if (!m_balanca.StringProcessada()) {
        // A frame that cannot be read says nothing of the weight: nothing is offered from it.
        if (m_estado.Pesando)
            s.confirmaHabilitado = confirmaSemPesoNovo(e);
        return s;
    }
    const qint64 peso = m_balanca.PesoGramas();
    s.weightRead = true;
    // Stored even while the reading is closed, which lets respostaSobDemanda find the weight of an
    // answer that arrives then.
    m_brutoDoQuadro = peso;

    if (!m_estado.Pesando) {
        // The container is off the scale between weighings: it does not count here.
        const qint64 liquido = peso - (e.taraTotal - m_estado.vTaraTotalRecipiente);
        // With tares of 50000 g, 20000 of them the container, a gross of 31000 leaves 1000 here; a
        // minimum of 5000 then re-arms the offer.
        if (!m_estado.Nova_Pesagem && liquido <= m_estado.PesoMinimoBalanca)
            m_estado.Nova_Pesagem = true;
        return s;
    }

    if (!m_balanca.PesoEstavel()) {
        const qint64 liquido = peso - e.taraTotal;
        s.bruto = textoPeso(peso);
        s.liquido = textoPeso(liquido);
        s.corLiquido =
            peso >= m_estado.PesoMinimoBalanca ? WeightColour::Yellow : WeightColour::Red;
        s.estadoBalanca = estadoEmMovimento(peso);
        // The larger of the two limits decides: with a minimum of 500 g a net of 900 still
        // re-arms, and with a minimum of 5000 so does a net of 4000.
        if (!m_estado.Nova_Pesagem &&
            (liquido <= kUmQuilo || liquido <= m_estado.PesoMinimoBalanca))
            m_estado.Nova_Pesagem = true;
        rearmAfterRefusal(std::nullopt);
        s.confirmaHabilitado = confirmaSemPesoNovo(e);
        return s;
    }

    const qint64 liquido = peso - e.taraExibida;
    s.bruto = textoPeso(peso);
    s.liquido = textoPeso(liquido);
    s.corLiquido = liquido < 0 ? WeightColour::Red : WeightColour::Green;
    if (peso <= 0) {
        s.estadoBalanca = ScaleState::Zero;
        return s;
    }
    // Must run before the offer test below, which reads the flag this may set. The check after a
    // label read comes later and so has the last word.
    rearmAfterRefusal(peso);
    m_estado.Peso_Gravar = liquido;
    // This check runs once per request. Against a recorded 12340 g, a net of 12344 rounds to the
    // same 1234 and is not new, while 12346 rounds to 1235 and is. Without a current row the
    // weight counts as new.
    if (m_estado.v_validar_nova_pesagem) {
        // After a label read, the weight must differ from the last one recorded.
        m_estado.Nova_Pesagem =
            !e.pesoLinhaAtual || centesimos(m_estado.Peso_Gravar) != centesimos(*e.pesoLinhaAtual);
        m_estado.v_validar_nova_pesagem = false;
    }
    if (m_estado.Nova_Pesagem && liquido > 0 &&
        (m_estado.versaoControleEstoque != 2 || e.pnlMensagemVisivel))
        oferecer(s, e);
    else
        s.confirmaHabilitado = confirmaSemPesoNovo(e);
    s.estadoBalanca = estadoEstavel(peso, liquido, s.pesoOferecido.has_value());
    return s;
}

ReadingOutput ScaleReading::leituraFixa(const QString &quadro, const ReadingInput &e)
{
    ReadingOutput s;
    if (!m_estado.Pesando)
        return s;
    const devices::QuadroFixo q = devices::interpretarQuadroFixo(quadro, m_fixa);
    // A moving frame without a valid weight is let through, because the movement alone must still
    // restart the comparison and re-arm the offer.
    if (!q.utilizavel || (q.estavel && !q.pesoValido)) {
        // Unreadable: the two readings compared must follow each other, and nothing is offered.
        reiniciarComparacao();
        s.confirmaHabilitado = confirmaSemPesoNovo(e);
        return s;
    }
    if (q.pesoValido) {
        s.weightRead = true;
        m_brutoDoQuadro = q.pesoGramas;
        s.bruto = textoPeso(q.pesoGramas);
        s.liquido = textoPeso(q.pesoGramas - e.taraTotal);
        if (q.pesoGramas < m_estado.PesoMinimoBalanca)
            s.corLiquido = WeightColour::Red;
        else
            s.corLiquido = q.estavel ? WeightColour::Green : WeightColour::Yellow;
        if (!q.estavel)
            s.estadoBalanca = estadoEmMovimento(q.pesoGramas);
    }

    if (!q.estavel) {
        s.confirmaHabilitado = confirmaSemPesoNovo(e);
        reiniciarComparacao();
        m_estado.Nova_Pesagem = true;
        m_refusedGross.reset();
        return s;
    }
    const qint64 peso = q.pesoGramas;
    rearmAfterRefusal(peso);
    // The frame still goes on to the counter below, but the reset on each such frame leaves nPeso2
    // at -2, so a gross under 1 kg never finds its match and is not offered.
    if (peso < kUmQuilo) {
        reiniciarComparacao();
        m_estado.Nova_Pesagem = true;
        s.confirmaHabilitado = confirmaSemPesoNovo(e);
    }
    if (peso <= 0) {
        s.estadoBalanca = ScaleState::Zero;
        return s;
    }
    const qint64 liquido = peso - e.taraExibida;
    m_estado.Peso_Gravar = liquido;
    ++contador;
    // Readings fill the two slots in turn. After a reset, 25000 gives the pair 25000 and -2, no
    // match; a second 25000 matches and is offered. A following 25200 replaces only nPeso1, so the
    // offer waits for another 25200.
    if (contador == 1) {
        nPeso1 = peso;
    } else if (contador == 2) {
        nPeso2 = peso;
        contador = 0;
    }
    if (m_estado.Nova_Pesagem && liquido > 0 && nPeso1 > 0 && nPeso1 == nPeso2)
        oferecer(s, e);
    else
        s.confirmaHabilitado = confirmaSemPesoNovo(e);
    s.estadoBalanca = estadoEstavel(peso, liquido, s.pesoOferecido.has_value());
    return s;
}

ReadingOutput ScaleReading::respostaSobDemanda(const QString &quadro, const ReadingInput &e,
                                               bool generica)
{
    // Cleared first so that a value found afterwards can only come from this answer.
    m_brutoDoQuadro.reset();
    ReadingOutput s = leitura(quadro, e, generica);
    if (!m_brutoDoQuadro && !generica) {
        // The fixed routine reads nothing while the reading is closed; the answer still counts.
        const devices::QuadroFixo q = devices::interpretarQuadroFixo(quadro, m_fixa);
        if (q.utilizavel && q.pesoValido)
            m_brutoDoQuadro = q.pesoGramas;
    }
    s.clicarConfirma = false; // the answer itself confirms
    if (!m_brutoDoQuadro) {
        // Only an answer that was read gives the weight: never one of an earlier answer.
        m_estado.Peso_Gravar = 0;
        s.weightRead = false;
        // An empty text clears the field, whereas an absent value would leave the earlier weight
        // on display.
        s.pesoOferecido = QString();
        return s;
    }
    const qint64 bruto = *m_brutoDoQuadro;
    // Uses the displayed tare, replacing whatever net the routine produced: a gross of 82500 with
    // 12500 of tare offers 70000.
    const qint64 liquido = bruto - e.taraExibida;
    m_estado.Peso_Gravar = liquido;
    s.weightRead = true;
    s.bruto = textoPeso(bruto);
    s.liquido = textoPeso(liquido);
    s.corLiquido = liquido < 0 ? WeightColour::Red : WeightColour::Green;
    s.pesoOferecido = textoPeso(liquido);
    s.estadoBalanca = ScaleState::Stable;
    return s;
}

void ScaleReading::disarmUntilTheWeightChanges()
{
    m_estado.Nova_Pesagem = false;
    // Remembers the last gross read. If no frame has given one, this stays empty and
    // rearmAfterRefusal will not set the flag again.
    m_refusedGross = m_brutoDoQuadro;
}

void ScaleReading::rearmAfterRefusal(std::optional<qint64> stableGross)
{
    // An empty stableGross means the weight is moving, which always ends a refusal. A stable one
    // must differ by at least a gram: after 25000 is refused, 25000 stays blocked and 25010
    // re-arms. With no refusal pending the flag is left alone, so a piece already weighed is not
    // offered again.
    if (!m_refusedGross || (stableGross && *stableGross == *m_refusedGross))
        return;
    m_refusedGross.reset();
    m_estado.Nova_Pesagem = true;
}

ReadingOutput ScaleReading::readingsStopped(const ReadingInput &e)
{
    ReadingOutput s;
    s.bruto = QString();
    s.liquido = QString();
    s.pesoOferecido = QString();
    s.confirmaHabilitado = confirmaSemPesoNovo(e);
    m_estado.Nova_Pesagem = false;
    // Readings before the gap and after it are not consecutive.
    reiniciarComparacao();
    m_balanca.forgetPreviousWeight();
    return s;
}

ReadingOutput ScaleReading::ligar(const ReadingInput &e)
{
    ReadingOutput s;
    if (!m_estado.arquivo_balanca.isEmpty())
        reiniciarComparacao();
    s.focarPeso = true;
    s.confirmaHabilitado = confirmaSemPesoNovo(e);
    return s;
}

// Shows an empty scale: zero gross, with the tare text as both net and offered weight. Pesando is
// not changed here or in ligar, though both routines depend on it.
ReadingOutput ScaleReading::desligar(const ReadingInput &e)
{
    ReadingOutput s;
    s.pesoOferecido = textoTara(e.taraTotal);
    s.bruto = textoPeso(0);
    s.liquido = textoTara(e.taraTotal);
    s.corLiquido = WeightColour::Red;
    s.confirmaHabilitado = confirmaSemPesoNovo(e);
    s.estadoBalanca = ScaleState::Closed;
    m_estado.Nova_Pesagem = false;
    return s;
}

devices::ParametrosLeituraFixa parametrosLeituraFixa(db::Query &q)
{
    devices::ParametrosLeituraFixa p;
    if (q.eof())
        return p;
    const auto inteiro = [&q](const char *coluna) {
        return int(q.field(QLatin1String(coluna)).asInteger());
    };
    p.balanca = q.field(QStringLiteral("BALANCA")).asString().trimmed().toUpper();
    p.inicioString = inteiro("INICIO_STRING");
    p.fimString = inteiro("FIM_STRING");
    p.posicoesEstab = inteiro("POSICOES_ESTAB");
    p.posicoesPeso = inteiro("POSICOES_PESO");
    p.tamanhoString = inteiro("TAMANHO_STRING");
    // Only the first character counts, and it is not trimmed here, so a space can serve as the
    // marker.
    p.caracterEstab = q.field(QStringLiteral("CARACTER_ESTAB")).asString().left(1);
    const db::Field decimais = q.field(QStringLiteral("NUMERO_DECIMAIS"));
    // Only a null column falls back to two decimals; a stored 0 is kept and means none.
    p.numeroDecimais = decimais.isNull() ? 2 : int(decimais.asInteger());
    return p;
}

QString recusaFormaEntrada(int forma, const devices::TParametrizacaoPeriferico &p,
                           const QString &nomeEstacao)
{
    const bool comBalanca = modoComBalanca(forma);
    // The setting named as a phrase of its own, translated with the sentence it sits in.
    const auto texto = [&nomeEstacao](const char *oQue) {
        return QCoreApplication::translate("weighing::station::ScaleReading",
                                           "Terminal: %1. É necessário configurar %2 em Parâmetros "
                                           "de Produção!!")
            .arg(nomeEstacao, QCoreApplication::translate("weighing::station::ScaleReading", oQue));
    };
    if (p.PortaComunicacao.isEmpty() && p.balancaComunicacao == u"S" && comBalanca &&
        p.TerminalSemPortaSerial == 0)
        return texto(QT_TRANSLATE_NOOP("weighing::station::ScaleReading", "a porta da Balança"));
    if (p.balancaIP.isEmpty() && p.balancaComunicacao == u"I" && comBalanca)
        return texto(QT_TRANSLATE_NOOP("weighing::station::ScaleReading", "o IP da Balança"));
    if (p.PortaComunicacaoLeitor.isEmpty() && modoComLeitor(forma) && p.TipoLeitor != u"L")
        return texto(QT_TRANSLATE_NOOP("weighing::station::ScaleReading", "a porta do Leitor"));
    return {};
}

} // namespace weighing::station

// The weighing confirmation ("F5 - &Confirma"): the on-demand scale's gate, the checks in their
// order, the recording of every piece with the order's labels in one transaction, and the steps
// that ready the station for the next weighing.
#include "weighing/station/StationRules.h"
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include "db/DatabaseError.h"
#include "forms/TF_Mensagem.h"
#include "forms/TF_MensagensPesagemDesossa.h"
#include "forms/TNumEdit.h"
#include "labels/PortDialogs.h"
#include "labels/SaidaEtiquetaLayoutExp.h"
#include "shared/ErrorText.h"
#include "shared/Guard.h"
#include "shared/SharedRoutines.h"
#include "shared/Translation.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/confirmation/ChecksBeforeWeighing.h"
#include "weighing/confirmation/ConfirmationChecks.h"
#include "weighing/confirmation/ConfirmationOutcome.h"
#include "weighing/confirmation/ConfirmationValues.h"
#include "weighing/destination/DestinationStatements.h"
#include "weighing/labelreading/LabelReader.h"
#include "weighing/labelreading/TF_PesagemDesossaLeituraEtiqueta.h"
#include "weighing/state/StationTares.h"
#include "weighing/stops/StopRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace weighing {

using namespace station;

namespace {

// An on-demand scale is given time to settle before it is asked again.
constexpr unsigned long kEsperaBalancaMs = 3000;

// Answers 0 with nothing selected (currentIndex() is -1), which is also what an item whose data is
// 0 or no number gives; callers cannot tell these cases apart and treat 0 as "no key".
qint64 chaveDoCombo(const QComboBox *combo)
{
    return combo->currentIndex() >= 0 ? combo->currentData().toLongLong() : 0;
}

// The id a refused weighing is logged with (it is never recorded).
qint64 proximaPesagem(db::Database &db)
{
    // Called once a weight has been refused, so that an accepted weighing does not take a number
    // from here.
    return qint64(shared::ProximoSequencial(db, QStringLiteral("KOLVA_PEC.SQ_PESAGEM_DESOSSA")));
}

} // namespace

// Until this has run, confirmar is the empty function from the header and F5 does nothing. The
// handlers made in criaBalanca read the member at the moment they are called, so they pick up this
// function even though they were connected before it was set.
void TF_PesagemDesossaDetalhe::ligaConfirmacao()
{
    confirmar = [this](QObject *s) { B_ConfirmaClick(s); };
}

// Reads through balanca, so the scale object must exist before anything calls this. The answer
// decides whether the label field Edit6 gets the focus back and whether the USB flags are touched.
bool TF_PesagemDesossaDetalhe::leitorTeclado() const
{
    return balanca->parametroPeriferico.TipoLeitor == u"L";
}

// Leaves the refusal in the state for the steps that follow: fimDaConfirmacao reads v_erro and
// erroUSB to rearm an on-demand scale, and erroEtqGancheira marks the hook rack being read as
// failed. The USB flag needs CheckBox2, a reader mode and a keyboard reader together.
void TF_PesagemDesossaDetalhe::marcaRecusa()
{
    estado.v_erro = true;
    if (CheckBox2->isChecked() && modoComLeitor(estado.formaEntrada) && leitorTeclado())
        estado.erroUSB = true;
    if (estado.lendo_gancheira)
        estado.erroEtqGancheira = true;
}

// For refusals that need no entry in the approval log; those that do go through avisoPesagem. The
// flags are set before the message, so they are already in place when it appears.
void TF_PesagemDesossaDetalhe::recusa(const QString &texto, int tamanho)
{
    TocarSom(1);
    marcaRecusa();
    mensagemGrande(texto, tamanho);
}

bool TF_PesagemDesossaDetalhe::avisoPesagem(const QString &texto, int tamanho, qint64 peso,
                                            const WeightLimits &limites)
{
    // Kept in members because the GravaLog callback receives just the supervisor's login. They
    // must be set before exec(), since the window calls back while it is open.
    m_pesoAviso = peso;
    m_limitesAviso = limites;
    forms::TF_MensagensPesagemDesossa aviso(this);
    aviso.Label1->setText(shared::translatedMessage(texto));
    QFont fonte = aviso.Label1->font();
    fonte.setPointSize(tamanho);
    aviso.Label1->setFont(fonte);
    aviso.B_Continuar->hide(); // weights are never released at the station
    aviso.GravaLog = [this](const QString &liberadoPor) { GravaLog(liberadoPor); };
    aviso.exec();
    return aviso.Cancelou;
}

// The entry for whoever does not yet hold the station. A path that already holds it, such as a
// label read, calls confirmacao directly, because entering a second time here would be refused as
// busy.
void TF_PesagemDesossaDetalhe::B_ConfirmaClick(QObject *sender)
{
    const StationBusy::Scope vez = ocupacao.enter(tr("a confirmação anterior"));
    if (!vez) {
        mostraOcupada();
        return;
    }
    // The scope object lives until this call returns. Dialogs and processEvents() inside the
    // confirmation let new clicks and scale frames in, and those are turned away as long as it is
    // held.
    confirmacao(sender);
}

// With an on-demand scale one weighing passes here twice. The operator's call sends the read
// command and returns; the scale's answer comes back with the packet splitter as sender and goes
// on to the checks. With other scales the first call goes straight on.
void TF_PesagemDesossaDetalhe::confirmacao(QObject *sender)
{
    // the station's own activity, which the stop control counts as the operator's
    if (pnlParar->isVisible())
        QCoreApplication::postEvent(this, new QEvent(stops::kEventoAtividade));
    const bool sobDemanda = balanca->parametroPeriferico.protocoloBalancaPrix == 1;
    if (sobDemanda && sender != balanca->ComDataPacketBalanca()) {
        // The operator asks: the scale is asked for a weight, which confirms when it arrives.
        if (SpeedButton10->text() != legenda(kLegendaAbrir)) {
            // checaEGrava records a scale weight only with Nova_Pesagem set, and clears it just
            // before recording. Setting it with the request lets the answer that arrives be
            // recorded once.
            estado.Nova_Pesagem = true;
            estado.Pesando = false;
            balanca->enviarComandoLeitura();
        } else {
            // The button still offers to open a weighing, so none is open and the scale is not
            // asked.
            recusa(kMsgAbrirPesagem, kFonteMensagemGrande);
        }
        return;
    }
    if (sobDemanda) {
        lblAguardandoPesagem->hide();
        // Lets the hidden label disappear from the screen before the checks, which block the event
        // loop while they query the database.
        QCoreApplication::processEvents();
    }
    // Cleared only past the on-demand gate, so that fimDaConfirmacao sees the refusals of this
    // confirmation and not those of the one before.
    estado.v_erro = false;
    // A weighing whose COMMIT went unanswered is settled first: the operator sees what became
    // of it before weighing again.
    if (confereIncerta()) {
        // The weight now on the scale or typed has not been recorded by this call; the operator
        // confirms again after reading the message. The closing step still runs to give the label
        // field its focus back.
        fimDaConfirmacao();
        return;
    }
    const Outcome desfecho = checaEGrava();
    // The clock, average weight and settings read with these checks belong to this confirmation;
    // the next one must read its own.
    m_antes.reset();
    // The weight on the scale was refused or could not be recorded: each of its next stable
    // frames would only repeat that, so it is offered again only once it changes or moves.
    if ((desfecho == Outcome::Refused || desfecho == Outcome::Failed) &&
        modoComBalanca(estado.formaEntrada) && !ChkPesagemManual->isChecked())
        balanca->leitura().disarmUntilTheWeightChanges();
    // Refused and Stopped skip the ready step, so the weight and the fields stay as the check left
    // them. NothingRecorded goes through it although no row was written: its weight is dropped and
    // the carcass number read again.
    if (desfecho == Outcome::Recorded || desfecho == Outcome::Failed ||
        desfecho == Outcome::NothingRecorded)
        prontoParaProxima(desfecho == Outcome::NothingRecorded, desfecho == Outcome::Failed);
    fimDaConfirmacao();
}

// The checks before any weight is looked at; false when the confirmation ends here.
bool TF_PesagemDesossaDetalhe::checagensIniciais()
{
    // Taken once here and used for both the query and the final empty test. An empty product is
    // refused last, so a missing label or a loaded rail pallet is dealt with first.
    const QString produto = Edit3->text().trimmed();
    const qint64 idOrdem = ordem("ID_ORDEM_PRODUCAO").asInteger();
    const qint64 idTabela = ordem("ID_TABELA_PCP").asInteger();
    OrderFamily familiaOrdem;
    familiaOrdem.versaoControleEstoque = estado.versaoControleEstoque;
    familiaOrdem.utilizaRendimento = estado.utiliza_rendimento;
    familiaOrdem.idFamilia = familia();
    familiaOrdem.descricaoFamilia = ordem("DESC_FAMILIA").asString();
    familiaOrdem.idTabelaPcp = idTabela;
    m_antes = checarAntesDaPesagem(m_db, produto, idOrdem, familiaOrdem);
    // Started after the queries have answered, so relogioServidor measures the age of the clock
    // value from its arrival.
    m_desdeChecagens.start();
    const ChecksBeforeWeighing &checagens = *m_antes;
    if (const auto &r = checagens.recepcao) {
        // Not a refusal of the weighing: only the raw material read is remembered.
        mensagemGrande(r->texto, r->tamanhoFonte);
        // No refusal flag is set, but false still reaches confirmacao as Refused. In a scale mode
        // the resting weight is therefore held back until it changes.
        estado.vUltimoCodigoBarraConfirmado = estado.CodBarra;
        return false;
    }
    // Undoes the answer of an earlier weight warning. The limit check may turn it false again, and
    // Edit2Exit reads it after the confirmation to decide whether the typed weight gives way to
    // the tare.
    estado.PermiteGravar = true;

    // One message at most: when both the family and the plan table refuse, the family is the one
    // told.
    const std::optional<Refusal> r = checagens.familia ? checagens.familia : checagens.tabelaPcp;
    if (r) {
        recusa(r->texto, r->tamanhoFonte);
        return false;
    }

    // A keyboard reader is asked for a label only if Edit6 can take the focus; with another reader
    // an empty field in a visible panel is enough. Example: keyboard reader, Edit6 disabled and
    // empty, and the check lets the weighing pass.
    const bool etiquetaPodeFocar = Edit6->isEnabled() && Edit6->isVisibleTo(this);
    if ((etiquetaPodeFocar || !leitorTeclado()) && Edit6->text().isEmpty() &&
        Panel_Etiqueta->isVisibleTo(this)) {
        recusa(kMsgLerEtiquetaAntes, kFonteMensagemGrande);
        return false;
    }
    // A rail pallet loaded by its label is weighed as a whole; nothing else of the confirmation
    // runs.
    if (estado.vLendoPalletTendal) {
        // The false that follows becomes Refused even when the pallet was weighed: no ready step
        // comes after it, and a scale weight left on the platform is not offered again until it
        // changes.
        PesarPalletTendal(estado.Peso_Gravar);
        return false;
    }
    // With no parameter row the setting counts as off, and the label requirement below stays in
    // force.
    const bool quebraFrio =
        !Q_Parametros.eof() &&
        Q_Parametros.field(QStringLiteral("UTILIZA_QUEBRA_FRIO_DESOSSA")).asInteger() == 1;
    // In this mode the weight needs a source read beforehand: a traceability label, a composite
    // product or a grouped lot, unless the parameter waives it. prontoParaProxima clears the
    // traceability flag, so the next weighing needs a read of its own.
    if (estado.formaEntrada == LeitorBalanca && !estado.LeuEtiquetaRastreabilidade &&
        !estado.LeuProdutoCompostoBalanca && !estado.vLendoPalletAgrupadoPorLote && !quebraFrio) {
        recusa(kMsgRastreabilidadeObrigatoria, kFonteMensagemGrande);
        return false;
    }
    if (estado.LeuProdutoCompostoBalanca && estado.formaEntrada != LeitorBalanca) {
        recusa(kMsgProdutoCompostoForaLeitorBalanca, kFonteMensagemGrande);
        return false;
    }
    if (produto.isEmpty()) {
        recusa(kMsgProdutoNaoInformado, kFonteMensagemGrande);
        return false;
    }
    return true;
}

// Runs the checks from cheapest context to weight, then records. Refused ends at a check or at a
// refusal inside the recording; Stopped means a disabled button or a grouped lot weighed by its
// own routine; NothingRecorded means the weight itself did not qualify. Failed covers both a
// cancelled recording and one whose outcome is unknown.
TF_PesagemDesossaDetalhe::Outcome TF_PesagemDesossaDetalhe::checaEGrava()
{
    if (!checagensIniciais())
        return Outcome::Refused;
    // Tested after the initial checks, so a rail pallet is weighed even while the button is
    // disabled.
    if (!B_Confirma->isEnabled()) {
        estado.vUltimoCodigoBarraConfirmado = estado.CodBarra;
        return Outcome::Stopped;
    }
    const int forma = grupoFormaEntrada->checkedId();
    // checkedId() is -1 when no option is chosen, and such a value must not reach the state.
    if (forma < 0) {
        recusa(kMsgInformeFormaEntrada, kFonteCaixaMensagem);
        return Outcome::Refused;
    }
    // The initial checks worked with the mode stored earlier; from here on the state and the radio
    // group agree.
    estado.formaEntrada = forma;
    if (modoComLeitor(forma)) {
        DestinationContext c = contextoDestino(estado);
        c.idOrdemProducao = ordem("ID_ORDEM_PRODUCAO").asInteger();
        c.operacao = ordem("OPERACAO").asString();
        if (!ordem("DATA_ABATE").isNull())
            c.dataAbate = ordem("DATA_ABATE").asDateTime().date();
        c.lado = QString::number(estado.banda);
        c.codigoEmpresa = empresa();
        c.numeroCaixa = estado.CodBarra;
        // A lot is passed on only when the last reading found one; otherwise loteLido stays as the
        // context left it.
        if (const std::optional<labelreading::StockLot> &lido = leitura->Q_LoteEntrada())
            c.loteLido = DestinationInputLot{lido->idLoteEntrada, lido->idItemTabelaPcp,
                                             lido->idItemRecepcaoProduto, lido->numeroCaixa,
                                             lido->idQuarteio};
        const DestinationResult d = ValidarMercadoDestino(m_db, c);
        // Stored before the refusal is looked at: dadosDaTela copies these ids into the pieces,
        // and a refused carcass must replace the ids of the previous one too.
        estado.id_registro_abate = d.id_registro_abate;
        estado.id_carcaca_pesagem = d.id_carcaca_pesagem;
        // A check without a carcass record resets both values to null, so the destination label
        // does not carry the lot and day of an earlier carcass.
        loteEtiquetaDestino = d.registro ? db::Value(d.registro->loteEtiqueta) : db::Value();
        diaDestino = d.registro ? db::Value(d.registro->dia) : db::Value();
        // Not done through recusa(), because the check decides for itself whether the error sound
        // is played and whether the rack is marked, even when no rack is being read.
        if (d.recusa) {
            if (d.recusa->somErro)
                TocarSom(1);
            marcaRecusa();
            if (d.recusa->erroEtqGancheira)
                estado.erroEtqGancheira = true;
            mensagemGrande(d.recusa->mensagem, d.recusa->tamanho);
            return Outcome::Refused;
        }
        // The slaughter date of the box read (its message is shown by the check itself).
        if (!leitura->ConferirDataAbateCaixa()) {
            marcaRecusa();
            return Outcome::Refused;
        }
    }

    // Emptied so that text composed for an earlier refused weight does not outlive it; the
    // refusals below fill it again.
    estado.Mensagem.clear();
    // In the other cases Peso_Gravar keeps the value it already had, which is the scale's.
    if (forma == Manual || forma == Leitor || ChkPesagemManual->isChecked())
        estado.Peso_Gravar = gramas(Edit2->text());
    // A typed weight must be a weight: nothing is recorded from other text or from nothing.
    if (forma == Manual || (modoComBalanca(forma) && ChkPesagemManual->isChecked())) {
        // gramas() returns a bare number and cannot tell bad text from zero, so the text is parsed
        // again with a success flag. Empty text, letters, 0 and negative values are all refused
        // here. Leitor mode is not held to this: there a weight of 0 ends further down as
        // NothingRecorded.
        qint64 digitado = 0;
        if (!db::parseGrams(QStringView(Edit2->text()).trimmed(), &digitado) || digitado <= 0) {
            recusa(kMsgPesoDigitadoInvalido, kFontePesoDigitadoInvalido);
            if (Edit2->isEnabled()) {
                Edit2->setFocus(Qt::OtherFocusReason);
                Edit2->selectAll();
            }
            return Outcome::Refused;
        }
    }
    m_pecas = quantidadePecas(cbGancheira->isChecked(), SpinGancheira->value(), forma,
                              nEdtQtdManual->isVisibleTo(this), nEdtQtdManual->Value());
    // Zero is the answer for an unusable quantity. It must stop here, because the weight is
    // divided among the pieces below.
    if (m_pecas == 0) {
        recusa(kMsgQuantidadePecasInvalida, kFonteCaixaMensagem);
        return Outcome::Refused;
    }
    // Without an open totals row both remaining quantities are handed over as 0.
    const bool totais = Q_Total.isOpen() && !Q_Total.eof();
    if (pecasEsgotadas(ordem("ORIGEM").asString(),
                       totais ? Q_Total.field(QStringLiteral("QTDE_RESTANTE_PRODUTO")).asFloat()
                              : 0,
                       totais ? Q_Total.field(QStringLiteral("RESTANTES")).asFloat() : 0, m_pecas,
                       estado.exigeMateriaPrimaOP, estado.versaoControleEstoque)) {
        recusa(kMsgPecasEsgotadas, kFonteMensagemGrande);
        // While a rack is being read, the label that met the limit is dropped from both the field
        // and the state, so that it is not taken up again with the next weight.
        if (estado.lendo_gancheira) {
            Edit6->setEnabled(true);
            Edit6->clear();
            Edit6->setFocus(Qt::OtherFocusReason);
            estado.CodBarra.clear();
        }
        estado.Pesando = false;
        estado.erroUSB = true;
        return Outcome::Refused;
    }
    // A grouped lot loaded by its label is weighed as a whole; nothing else of the confirmation
    // runs.
    if (estado.vLendoPalletAgrupadoPorLote) {
        if (ChkPesagemManual->isChecked())
            estado.Peso_Gravar = gramas(Edit2->text());
        PesarPalletAgrupadoPorLote(estado.Peso_Gravar);
        // A group still loaded keeps its label, so that the next weight can weigh it.
        if (!estado.vLendoPalletAgrupadoPorLote)
            Edit6->clear();
        if (CheckBox2->isChecked() && forma == LeitorBalanca && leitorTeclado())
            estado.leitor_usb = true;
        if (Panel_Etiqueta->isVisibleTo(this))
            Edit6->setFocus(Qt::OtherFocusReason);
        // Stopped and not Recorded, so prontoParaProxima does not zero the weight or close the
        // weighing under a group that may still be loaded.
        return Outcome::Stopped;
    }

    // One weight that stands for all pieces in the limit check and the messages. The recording
    // splits the total anew with pesosDasPecas.
    m_pesoPeca = pesoDaPeca(estado.Peso_Gravar, m_pecas);
    bool podeGravar = true;
    if (m_board.parametro_balanca && estado.arquivo_balanca.isEmpty())
        balanca->leitura().reiniciarComparacao();

    // Lot check for orders under yield control, except those of origin "T". An empty lot field is
    // told at once; otherwise the lot is looked up with the species chosen on the screen.
    if (estado.utiliza_rendimento == 1 && ordem("ORIGEM").asString() != u"T") {
        QString aviso;
        int tamanho = kFonteCaixaMensagem;
        if (Edit4->text().trimmed().isEmpty()) {
            aviso = kMsgInformeLote;
        } else {
            LotQuery lote;
            lote.codigoEmpresa = empresa();
            lote.usuario = estado.Usuario_conectado;
            lote.idEspecie = chaveDoCombo(DBLookupComboBox1);
            lote.idParametroLote = estado.id_parametro_lote;
            lote.utilizaRendimento = estado.utiliza_rendimento;
            lote.idFamilia = familia();
            if (!loteLiberado(m_db, lote)) {
                aviso = kMsgLoteInexistente;
                tamanho = kFonteLoteInexistente;
            }
        }
        if (!aviso.isEmpty()) {
            // click() does nothing on a disabled button, so the weighing is toggled only when the
            // operator could have done it too.
            SpeedButton10->click();
            Edit4->setFocus(Qt::OtherFocusReason);
            estado.Mensagem =
                mensagemPesagem(proximaPesagem(m_db), estado.numero_carcaca, m_pesoPeca);
            TocarSom(1);
            marcaRecusa();
            avisoPesagem(aviso, tamanho, m_pesoPeca);
            // The answer of the warning window is ignored: a wrong lot blocks the recording in any
            // case. The limit check below is then skipped, so the operator gets one warning and
            // not two.
            podeGravar = false;
        }
        if (forma != Leitor)
            leitura->reabreLoteEntrada();
    }

    if (podeGravar) {
        const QString produto = Edit3->text().trimmed();
        // The average read with the first checks is reused only if it belongs to the product now
        // in Edit3; dialogs since then may have let it change. Otherwise it is queried again.
        const WeightLimits limites = limitesPeso(
            m_antes && m_antes->codigoProduto == produto ? m_antes->pesoMedioProduto
                                                         : pesoMedioProduto(m_db, produto),
            Q_Parametros.eof() ? 0
                               : Q_Parametros.field(QStringLiteral("LIMITE_PESO_MINIMO")).asGrams(),
            Q_Parametros.eof()
                ? 0
                : Q_Parametros.field(QStringLiteral("LIMITE_PESO_MAXIMO")).asGrams());
        estado.PesoMinimoBalanca = limites.minimo;
        // Tried first with 0 as weighing number, just to learn whether the weight passes. Only a
        // failure repeats the check with a number drawn from the sequence, so that the message and
        // the log can name it.
        WeightCheck peso = checarLimitesPeso(forma, cbGancheira->isChecked(), m_pecas, m_pesoPeca,
                                             limites, 0, estado.numero_carcaca);
        if (!peso.permiteGravar) {
            peso = checarLimitesPeso(forma, cbGancheira->isChecked(), m_pecas, m_pesoPeca, limites,
                                     proximaPesagem(m_db), estado.numero_carcaca);
            SpeedButton10->click();
            estado.Mensagem = peso.mensagem;
            TocarSom(1);
            marcaRecusa();
            // The window returns true when it was cancelled, hence the negation. The limits go
            // along because this refusal is about them and the log records both.
            estado.PermiteGravar =
                !avisoPesagem(peso.aviso, kFontePesoInvalido, m_pesoPeca, limites);
        } else {
            estado.PermiteGravar = true;
        }
    }

    const bool modoBalanca = modoComBalanca(forma);
    // The last gate. A scale weight also needs Nova_Pesagem, so repeated frames of one resting
    // weight do not record it twice; typed weights are exempt. Example: piece weight 0 in Leitor
    // mode passes the earlier checks and ends here.
    if ((modoBalanca && !ChkPesagemManual->isChecked() && !estado.Nova_Pesagem) ||
        !estado.PermiteGravar || !podeGravar || m_pesoPeca <= 0)
        return Outcome::NothingRecorded;

    // The recording: every piece, then the labels, all in one transaction of its own (or one
    // step of the hook-rack or pallet reading's own transaction).
    const bool transacaoDaLeitura = estado.lendo_gancheira || estado.lendo_pallet;
    const bool sobDemanda = balanca->parametroPeriferico.protocoloBalancaPrix == 1;
    std::function<void()> mostraRecusa;
    // A message left by an earlier failed rack would otherwise be shown if this recording is
    // cancelled for another reason.
    mostraFalha = nullptr;
    QStringList mensagensLayout;
    ConfirmationSteps passos;
    // A rack or pallet reading that already owns the transaction gets a savepoint, so its boxes
    // still stand or fall together. Without an open transaction of its own, even such a reading
    // starts a new one here.
    passos.modo = transacaoDaLeitura && m_db.ownsTransaction() ? db::TransactionMode::Savepoint
                                                               : db::TransactionMode::Begin;
    // The checks run inside the transaction and must not open a window there, which would keep it
    // open while the operator reads. The window is put into mostraRecusa and shown after the undo.
    passos.antesDaPeca = [&](const RecordedPiece &peca, int) { checaPeca(peca, mostraRecusa); };
    // The carcass number is read again before the labels print. Paper cannot be rolled back, so
    // the count of printed labels is kept through a reference and is known even if a later step
    // fails.
    passos.dentroDaTransacao = [&](const QList<RecordedWeighing> &, int &etiquetas) {
        AtualizaNumeroCarcaca();
        mensagensLayout = imprimeEtiquetas(etiquetas);
    };
    ConfirmationResult resultado;
    try {
        // The screen is copied before processEvents() runs below; input handled there can no
        // longer alter what is recorded. It sits inside the try because it queries the database
        // and throws when a rack label is missing.
        const WeighingData dados = dadosDaTela();
        estado.Nova_Pesagem = false;
        // Stays usable for typed weights and on-demand scales, where the operator has to press it
        // for the next weight.
        B_Confirma->setEnabled(ChkPesagemManual->isChecked() || sobDemanda);
        QCoreApplication::processEvents();
        // Qualified on purpose: the member confirmar, a std::function, would hide the namespace
        // function of the same name.
        resultado = station::confirmar(m_db, dados, passos);
    } catch (const shared::SilentAbort &) {
        throw;
    } catch (const std::exception &e) { // the values read before the recording
        // Nothing had been sent to the printer yet, hence the 0 labels in the message.
        resultado.desfecho = RecordingOutcome::Cancelled;
        resultado.mensagem = msgCancelado(m_db, e, 0);
    }

    // Cancelled and Unknown leave this value as it is; the other two outcomes replace it.
    Outcome desfecho = Outcome::Failed;
    switch (resultado.desfecho) {
    case RecordingOutcome::Recorded:
        Label28->setText(kMsgPesoConfirmado);
        Label28->show();
        Timer1->start();
        pnlMensagem->hide();
        desfecho = Outcome::Recorded;
        break;
    case RecordingOutcome::Refused: {
        // Nothing of this confirmation stays recorded.
        const Refusal &r = *resultado.recusa;
        TocarSom(1);
        marcaRecusa();
        // A check that prepared its own window shows it here, with its log entry, now that the
        // recording is undone. Refusals raised elsewhere in the recording have just their text.
        if (mostraRecusa)
            mostraRecusa();
        else
            mensagemGrande(r.texto, r.tamanhoFonte);
        // The two tare refusals are told apart by their text, rebuilt here with a sample negative
        // value. This holds only while the text does not include the amount. The prefix is needed
        // because a member function has the same name.
        if (r.texto == station::recusaTaraNegativa(0, -1))
            edtTaraGancheira->setFocus(Qt::OtherFocusReason);
        else if (r.texto == station::recusaTaraNegativa(-1, 0))
            NumEdit1->setFocus(Qt::OtherFocusReason);
        desfecho = Outcome::Refused;
        break;
    }
    case RecordingOutcome::Cancelled: {
        // A hook rack whose box cannot be recorded is undone as a whole.
        if (estado.lendo_gancheira)
            estado.erroEtqGancheira = true;
        // The specific reason, such as a species the lot does not allow, comes before the general
        // error box.
        if (mostraFalha)
            mostraFalha();
        QMessageBox caixa(QMessageBox::Critical, shared::translatedMessage(kTituloErro),
                          shared::translatedMessage(resultado.mensagem), QMessageBox::Ok, this);
        caixa.exec();
        break;
    }
    case RecordingOutcome::Unknown: {
        // The ids are added to the list, not put in its place, so weighings still waiting from
        // before are checked along with these.
        for (const RecordedWeighing &g : std::as_const(resultado.gravadas))
            m_pesagensIncertas << g.idPesagemDesossa;
        m_etiquetasIncertas = resultado.etiquetasImpressas;
        QMessageBox caixa(QMessageBox::Critical, shared::translatedMessage(kTituloErro),
                          shared::translatedMessage(resultado.mensagem), QMessageBox::Ok, this);
        caixa.exec();
        confereIncerta(); // an own connection may be back at once
        break;
    }
    }
    // A layout that cannot print leaves the weighing recorded; its message comes after commit.
    if (desfecho == Outcome::Recorded)
        for (const QString &mensagem : std::as_const(mensagensLayout)) {
            // Sets the refusal flags although the weighing is recorded, so the closing step rearms
            // an on-demand scale as after an error.
            marcaRecusa();
            mensagemGrande(mensagem, labels::kTamanhoMensagemLayout);
        }
    fechaGravacao(desfecho == Outcome::Recorded);
    return desfecho;
}

// False has two meanings: nothing is waiting, or the link is still down and the ids stay for the
// next try. True means the operator has been told and the list is empty again.
bool TF_PesagemDesossaDetalhe::confereIncerta()
{
    if (m_pesagensIncertas.isEmpty())
        return false;
    const std::optional<QList<RecordedWeighing>> achadas = relerPesagens(m_db, m_pesagensIncertas);
    if (!achadas)
        return false; // the link is still down: the confirmation says so itself
    const QString texto = msgConferencia(*achadas, m_etiquetasIncertas);
    // Emptied before the box and the refresh, so an error in either does not report the same
    // weighings a second time. The text above already holds the label count.
    m_pesagensIncertas.clear();
    m_etiquetasIncertas = 0;
    // An empty result means that none of the weighings reached the database, hence the warning
    // icon; otherwise it is information.
    QMessageBox caixa(achadas->isEmpty() ? QMessageBox::Warning : QMessageBox::Information,
                      shared::translatedMessage(kTituloErro), shared::translatedMessage(texto),
                      QMessageBox::Ok, this);
    caixa.exec();
    passoAposGravar(!achadas->isEmpty(), tr("a lista de pesagens não foi atualizada"),
                    [this] { limpaEAtualiza(); });
    return true;
}

// The server's clock read with the checks, unless the confirmation has waited since (a message
// on screen): the movement date follows the server's clock at the recording.
QDateTime TF_PesagemDesossaDetalhe::relogioServidor()
{
    // Example: 300 ms after the checks their clock is reused and a query saved; after a message
    // read for 5 seconds the server is asked again.
    constexpr qint64 kEsperaMs = 2000;
    if (m_antes && m_antes->servidor.isValid() && m_desdeChecagens.elapsed() < kEsperaMs)
        return m_antes->servidor;
    return shared::DataHoraServidor(m_db);
}

// Builds the complete record from the screen, the state and the open datasets, so that the
// recording does not depend on widgets. Needs m_pecas and Peso_Gravar already settled by
// checaEGrava, and throws when a labelled rack lacks one of its labels.
WeighingData TF_PesagemDesossaDetalhe::dadosDaTela()
{
    const int forma = estado.formaEntrada;
    if (forma == Balanca)
        estado.id_lote_entrada = 0; // only a quartering lot is recorded on the scale
    WeighingData d;
    d.formaEntrada = forma;
    d.utilizaRendimento = estado.utiliza_rendimento;
    d.idParametroLote = estado.id_parametro_lote;
    const QDateTime servidor = relogioServidor();
    // Date and HH:mm come from the same clock value; two separate readings could fall on both
    // sides of midnight.
    d.dataMovimento = dataMovimento(
        servidor, estado.utiliza_rendimento,
        Q_Parametros.eof() ? QString()
                           : Q_Parametros.field(QStringLiteral("HORA_INICIO_DIA")).asString(),
        servidor.toString(QStringLiteral("HH:mm")));
    d.idLocalProducao =
        m_board.UsandoLocalProducao && m_board.LocalProducao > 0 ? m_board.LocalProducao : 0;
    d.usuario = estado.Usuario_conectado;
    d.nomeTerminal = estado.nomeTerminal;
    d.enderecoEscolhido = chaveDoCombo(DBLookupComboBox4);
    d.formaMovimentacao = estado.vFormaMovimentacao;
    d.taraCarretilha = campoGramas(NumEdit1);
    d.taraGancheiraProduto = estado.tara_gancheira_produto;
    d.taraCarretilhaProduto = estado.tara_carretilha_produto;
    d.taraBalancim = campoGramas(edtTaraBalancim);
    d.taraTotal = taraTotal();
    const int recipiente = cmbRecipienteIndustrial->currentIndex();
    // The combo's index is used as the row of the dataset, so the combo must list the containers
    // in the dataset's order with no extra entry. A hidden panel records no container, whatever is
    // still selected in it.
    if (pnlRecipienteIndustrial->isVisibleTo(this) && Q_RecipienteIndustrial.isOpen() &&
        recipiente >= 0 && recipiente < Q_RecipienteIndustrial.rowCount()) {
        d.idRecipienteIndustrial =
            Q_RecipienteIndustrial
                .fieldAt(recipiente, Q_RecipienteIndustrial.fieldIndex(
                                         QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")))
                .asInteger();
        d.pesoRecipiente = pesoRecipienteEscolhido();
    }
    // Rounded, since the field holds a double: 2.9999 becomes 3 where a plain cast would give 2.
    d.qtdeVara = int(std::llround(edtVaras->Value()));
    d.taraTotalVara = estado.vTaraTotalVara;
    d.codigoEmpresa = empresa();
    d.idLinhaProducao = linha("ID_LINHA_PRODUCAO").asInteger();
    d.codigoAlmoxarifadoProducao = linha("CODIGO_ALMOXARIFADO_PRODUCAO").asInteger();
    d.enderecoLinha = linha("ID_ENDERECO_ALMOXARIFADO").asInteger();
    d.dataProducao = m_board.dataDesossa();
    d.gerarEstoqueAbate =
        m_antes ? m_antes->gerarEstoqueAbate
                : shared::LeConfig(m_db, QStringLiteral("GERAR_ESTOQUE_ABATE")).toString();
    if (!Q_Parametros.eof()) {
        d.tipoMovQuarteioEntrada =
            Q_Parametros.field(QStringLiteral("TIPO_MOV_QUARTEIO_ENTRADA")).asInteger();
        d.especieRelacionadaQuarteio =
            Q_Parametros.field(QStringLiteral("ESPECIE_RELACIONADA_QUARTEIO")).asString();
    }
    if (Q_ParametroNumeroEtiqueta.isOpen() && !Q_ParametroNumeroEtiqueta.eof())
        d.sif = Q_ParametroNumeroEtiqueta.field(QStringLiteral("SIF")).asString();
    d.idTabelaPcpTendal = estado.id_tabela_pcp_tendal;

    const bool especie = pnlDadosEspecie->isVisibleTo(this);
    // The field holds the tare of the whole rack; it is shared out among the pieces here, as the
    // weight is on the next line.
    const QList<qint64> taras = tarasGancheiraDasPecas(campoGramas(edtTaraGancheira), m_pecas);
    const QList<qint64> pesos = pesosDasPecas(estado.Peso_Gravar, m_pecas);
    // A composite product of another producer read on the scale leaves stock with its lot.
    const std::optional<labelreading::StockLot> &lido = leitura->Q_LoteEntrada();
    // The flag alone is not enough: the lot must still be loaded and itself be marked as
    // composite, or the weighing is recorded without it.
    if (estado.LeuProdutoCompostoBalanca && lido && lido->produtoComposto) {
        CompositeProduct c;
        c.idLoteEntrada = lido->idLoteEntrada;
        c.especieMovimento = lido->especieMovimento;
        c.numeroCaixa = lido->numeroCaixa;
        c.tipoMovimento = lido->tipoMovimento;
        c.peso = lido->peso;
        c.idParametroLote = lido->idParametroLote;
        c.quantidade = lido->quantidade;
        c.idLinhaProducao = lido->idLinhaProducao;
        c.codigoAlmoxarifado = lido->codigoAlmoxarifado;
        d.composto = c;
    }
    // Set before the recording starts, because checaPeca reads it for each piece to know whether
    // the species comes from a label.
    m_pecasEtiquetadas = pecasEtiquetadas(m_pecas);
    if (m_pecasEtiquetadas) {
        for (int i = 0; i < pesos.size(); ++i) {
            // Labels are numbered from 1 and pieces from 0: with three pieces, piece 0 takes label
            // 1 and piece 2 takes label 3. A gap throws, which checaEGrava turns into a cancelled
            // confirmation with no piece recorded.
            const std::optional<labelreading::LabelRow> linha =
                F_LeituraEtiqueta->qEtq.etiqueta(i + 1);
            if (!linha)
                throw std::runtime_error(
                    tr("A etiqueta %1 da gancheira não foi lida.").arg(i + 1).toStdString());
            d.pecas.append(pecaEtiquetada(*linha, pesos[i], taras.value(i), especie));
        }
        return d;
    }
    // Without labels the pieces differ in weight and rack tare alone; order, product, species and
    // carcass are those on the screen.
    for (int i = 0; i < pesos.size(); ++i) {
        RecordedPiece p;
        p.peso = pesos[i];
        p.idOrdemProducao = ordem("ID_ORDEM_PRODUCAO").asInteger();
        p.codigoProduto = Edit3->text().trimmed();
        if (especie) {
            p.idEspecieGado = chaveDoCombo(DBLookupComboBox1);
            p.idTipificacaoGado = chaveDoCombo(DBLookupComboBox2);
            p.idQualidadeCarcaca = chaveDoCombo(DBLookupComboBox3);
        }
        p.idRegistroAbate = idRegistroAbateGravado(forma, estado.id_registro_abate);
        p.banda = bandaGravada(estado.banda);
        p.tipoPeca = estado.tipo_peca;
        p.etiqueta = etiquetaGravada(forma, Edit6->text());
        p.codBarra = estado.CodBarra;
        p.idCarcacaPesagem = estado.id_carcaca_pesagem;
        p.idLoteEntrada = estado.id_lote_entrada;
        p.idEnderecoLido = estado.id_endereco_almoxarifado;
        p.taraGancheira = taras.value(i);
        d.pecas.append(p);
    }
    return d;
}

// One labelled hook piece: its row of the hook's label list speaks for it.
RecordedPiece TF_PesagemDesossaDetalhe::pecaEtiquetada(const labelreading::LabelRow &linha,
                                                       qint64 peso, qint64 taraGancheira,
                                                       bool especie) const
{
    RecordedPiece p;
    p.peso = peso;
    // Order and product come from the label and not from the screen, so the pieces of one rack may
    // belong to different orders.
    p.idOrdemProducao = linha.ID_ORDEM_PRODUCAO;
    p.codigoProduto = linha.codigoProduto;
    if (especie) {
        p.idEspecieGado = linha.ID_ESPECIE;
        p.idTipificacaoGado = linha.ID_TIPIFICACAO;
        p.idQualidadeCarcaca = linha.ID_QUALIDADE;
    }
    p.idRegistroAbate = linha.ID_REGISTRO_ABATE;
    p.banda = bandaGravada(linha.BANDA);
    p.tipoPeca = linha.TIPO_PECA;
    p.etiqueta = linha.CODBAR_ETIQUETA;
    p.codBarra = linha.CODBAR_ETIQUETA;
    p.idCarcacaPesagem = linha.ID_CARCACA_PESAGEM;
    // The lot is the quartering's of this label, looked up again as the piece is recorded.
    p.idLoteEntrada = 0;
    p.idEnderecoLido = linha.ID_ENDERECO_ALMOXARIFADO;
    p.taraGancheira = taraGancheira;
    // Set just for labelled pieces; those built from the screen keep the default.
    p.atualizaTaraGancheira = true;
    return p;
}

bool TF_PesagemDesossaDetalhe::loteDeItemDoPlano() const
{
    const std::optional<labelreading::StockLot> &lido = leitura->Q_LoteEntrada();
    // With no lot read, or one whose item is 0, the answer is false and checaPeca keeps its family
    // check.
    return lido && lido->idItemTabelaPcp != 0;
}

// Refuses by throwing, so that the recording is undone, and shows nothing itself.
// ConfirmationRefused ends as a refusal with the window left in mostraRecusa; the runtime_error
// for a wrong species ends as a failure with its message in mostraFalha.
void TF_PesagemDesossaDetalhe::checaPeca(const RecordedPiece &peca,
                                         std::function<void()> &mostraRecusa)
{
    // Number and weight are copied because the window opens after this function has returned; the
    // lambdas capture them by value for the same reason.
    const qint64 numero = estado.numero_carcaca;
    const qint64 peso = peca.peso;
    // A labelled hook piece of a species the lot does not allow aborts the whole hook.
    if (m_pecasEtiquetadas && estado.utiliza_rendimento == 1) {
        LotQuery lote;
        lote.codigoEmpresa = empresa();
        lote.usuario = estado.Usuario_conectado;
        lote.idEspecie = peca.idEspecieGado;
        lote.idParametroLote = estado.id_parametro_lote;
        lote.utilizaRendimento = estado.utiliza_rendimento;
        lote.idFamilia = familia();
        if (!loteLiberado(m_db, lote)) {
            const QString texto = msgLoteEspecieNaoPermitida(peca.idEspecieGado);
            mostraFalha = [this, texto] { mensagemGrande(texto, kFonteCaixaMensagem); };
            throw std::runtime_error(texto.toStdString());
        }
    }
    if (estado.utiliza_rendimento == 1) {
        QString aviso;
        int tamanho = kFonteRendimento;
        bool voltaAoLote = false;
        // Two family checks that exclude each other. A typed piece read with the scale is tested
        // against the yield family; any other piece against the order's family, unless there is no
        // family, the operation is "R", the movement is "S" or the lot came from a plan item. The
        // query stands last, so these exemptions cost no database access.
        if (estado.formaEntrada == LeitorBalanca && peca.tipoPeca != 0) {
            if (!produtoNaFamiliaRendimento(m_db, peca.codigoProduto, peca.tipoPeca))
                aviso = msgProdutoForaDaFamiliaRendimento(peca.codigoProduto, Label13->text(),
                                                          peca.tipoPeca);
        } else if (familia() != 0 && ordem("OPERACAO").asString() != u"R" &&
                   estado.vFormaMovimentacao != u"S" && !loteDeItemDoPlano() &&
                   !produtoNaFamilia(m_db, peca.codigoProduto, familia())) {
            aviso = msgProdutoForaDaFamiliaLote(ordem("DESC_FAMILIA").asString());
            tamanho = kFonteFamilia;
            voltaAoLote = true;
        }
        if (!aviso.isEmpty()) {
            mostraRecusa = [this, aviso, tamanho, voltaAoLote, numero, peso] {
                if (voltaAoLote) {
                    SpeedButton10->click();
                    Edit4->setFocus(Qt::OtherFocusReason);
                }
                estado.Mensagem = mensagemPesagem(proximaPesagem(m_db), numero, peso);
                avisoPesagem(aviso, tamanho, peso);
            };
            throw ConfirmationRefused(Refusal{aviso, tamanho});
        }
    }
    // Each piece by its own carcass quarter (a labelled hook piece by its label's).
    if (peca.idRegistroAbate != 0 &&
        pecaExpedida(m_db, peca.idRegistroAbate, peca.banda, peca.tipoPeca, empresa(),
                     modoComLeitor(estado.formaEntrada) ? peca.idLoteEntrada : 0)) {
        // After the undo and the message, the label field is emptied and focused, so that another
        // label can be read in place of the dispatched one.
        mostraRecusa = [this] {
            mensagemGrande(kMsgEtiquetaExpedida, kFonteCaixaMensagem);
            if (CheckBox2->isChecked()) {
                Edit6->setEnabled(true);
                Edit6->clear();
                Edit6->setFocus(Qt::OtherFocusReason);
            }
        };
        throw ConfirmationRefused(Refusal{kMsgEtiquetaExpedida, kFonteCaixaMensagem});
    }
}

// Prints up to two labels, each under its own condition, and counts one when its routine returns
// no message: with both printed the count rises by 2. A returned message does not undo the
// weighing; it is shown after the commit.
QStringList TF_PesagemDesossaDetalhe::imprimeEtiquetas(int &impressas)
{
    QStringList mensagens;
    const QString porta = F_PesagemQuarteioImpressora->porta();
    const DestinationOrder destino = verificaDestino(m_db, ordem("ID_ORDEM_PRODUCAO").asInteger());
    if (destino.imprimeEtiqueta) {
        labels::EtiquetaDestino e;
        // A layout of 0 means none is set, and the label's own default is left alone.
        if (destino.layout != 0)
            e.layout = destino.layout;
        e.ativo = destino.ativo;
        e.lote = loteEtiquetaDestino;
        e.dia = diaDestino;
        e.dataProducao = db::Value(m_board.dataDesossa());
        e.dataAbate = ordem("DATA_ABATE").isNull()
                          ? db::Value::null(db::Value::Type::Date)
                          : db::Value(ordem("DATA_ABATE").asDateTime().date());
        const QString mensagem = labels::ImprimirEtiquetaDestino(m_db, porta, e);
        if (!mensagem.isEmpty())
            mensagens.append(mensagem);
        else
            ++impressas;
    }
    if (linha("LOCALIZA_OP_SAID_PROD_CODBARRA").asInteger() == 1) {
        labels::EtiquetaEntrada e;
        if (!linha("ID_LAYOUT_ETQ_ENTRADA_DESOSSA").isNull())
            e.layout = linha("ID_LAYOUT_ETQ_ENTRADA_DESOSSA").asInteger();
        // A null setting counts as active; just an explicit 0 switches the label off.
        e.etiquetaAtiva =
            linha("ETIQUETA_ATIVA").isNull() || linha("ETIQUETA_ATIVA").asInteger() != 0;
        e.descricaoEtiqueta = linha("DESCRICAO_ETIQUETA").asString();
        e.idOrdemProducao = ordem("ID_ORDEM_PRODUCAO").asInteger();
        const QString mensagem = labels::ImprimirEtiquetaEntrada(m_db, porta, e);
        if (!mensagem.isEmpty())
            mensagens.append(mensagem);
        else
            ++impressas;
    }
    return mensagens;
}

// Every recording path ends here: success, a refusal inside it, a failure. The transaction is
// already ended by its owner.
void TF_PesagemDesossaDetalhe::fechaGravacao(bool gravada)
{
    if (ChkPesagemManual->isChecked() && estado.leitor_usb) {
        Edit6->setEnabled(true);
        Edit6->setFocus(Qt::OtherFocusReason);
    }
    // The hook's label list has served its weighing.
    if (F_LeituraEtiqueta) {
        // The pointer is cleared before the window is hidden, so code that runs meanwhile finds no
        // list. deleteLater() leaves the deletion to the event loop, as the list may still be
        // handling an event of its own.
        labelreading::TF_PesagemDesossaLeituraEtiqueta *lista = F_LeituraEtiqueta;
        F_LeituraEtiqueta = nullptr;
        lista->hide();
        lista->deleteLater();
    }
    Edit6->clear();
    // The recorded pieces hold their own copies of the code, so it can be dropped here.
    estado.CodBarra.clear();
    passoAposGravar(gravada, tr("a lista de pesagens não foi atualizada"),
                    [this] { limpaEAtualiza(); });
    // A guard separate from the one above: if the list cannot be refreshed, the order's situation
    // is still updated, though from the totals last read.
    passoAposGravar(gravada, tr("a situação da ordem de produção não foi atualizada"),
                    [this] { situacaoDaOrdem(); });
    if (balanca->parametroPeriferico.protocoloBalancaPrix == 1) {
        // Blocks the interface thread for the whole wait, so no key or frame is handled until the
        // button is enabled again.
        QThread::msleep(kEsperaBalancaMs);
        B_Confirma->setEnabled(true);
        lblAguardandoPesagem->show();
    }
}

// Keeps a failed refresh from looking like a failed weighing. After a recording the box says that
// the weight is recorded and what was not updated, so the operator does not weigh it again.
// Without a recording the error takes the usual path, and a silent abort is swallowed in both
// cases.
void TF_PesagemDesossaDetalhe::passoAposGravar(bool gravada, const QString &oQueFalhou,
                                               const std::function<void()> &passo)
{
    try {
        passo();
    } catch (const shared::SilentAbort &) {
    } catch (const std::exception &e) {
        if (gravada) {
            QMessageBox caixa(QMessageBox::Critical, shared::translatedMessage(kTituloErro),
                              msgPesagemGravadaMas(oQueFalhou, shared::mensagemLegivel(m_db, e)),
                              QMessageBox::Ok, this);
            caixa.exec();
        } else if (!dynamic_cast<const db::ConnectionError *>(&e)) {
            shared::handleException(e); // a lost link was told with the outcome already
        }
    }
}

void TF_PesagemDesossaDetalhe::prontoParaProxima(bool nadaGravado, bool falhou)
{
    // The recording does this inside its transaction; a weight that never got that far needs it
    // here.
    if (nadaGravado)
        AtualizaNumeroCarcaca();
    TocarSom(falhou ? 1 : 0); // the error sound after a failed confirmation
    // Without this, a further confirmation could take the old scale weight once more.
    estado.Peso_Gravar = 0;
    const int forma = estado.formaEntrada;
    // A typed weight is recorded once: the next piece is typed again (a weight that could not be
    // recorded stays, to be confirmed again).
    if (!nadaGravado && !falhou && (forma == Manual || ChkPesagemManual->isChecked()))
        Edit2->clear();
    // These modes have no scale to announce a new weight, so the next weighing is opened at once.
    if (forma == Manual || forma == Leitor) {
        Edit2->setFocus(Qt::OtherFocusReason);
        B_Confirma->setEnabled(true);
        estado.Nova_Pesagem = true;
    } else if (forma == LeitorBalanca) {
        // The weighing closes; the next label opens the next one.
        SpeedButton10->setText(legenda(kLegendaEncerrar));
        // The caption tells whether a weighing is open, as the gate in confirmacao reads it, so it
        // is set before the handler runs. The handler is called directly because click() would do
        // nothing on a disabled button.
        SpeedButton10Click();
        SpeedButton10->setEnabled(false);
    }
    if (CheckBox2->isChecked() && modoComLeitor(forma) && leitorTeclado())
        estado.leitor_usb = true;
    estado.LeuEtiquetaRastreabilidade = false;
    estado.vUltimoCodigoBarraConfirmado = estado.CodBarra;
}

// The rearming after an error. Unlike the wait in fechaGravacao it also sets Pesando again, which
// the operator's request had switched off.
void TF_PesagemDesossaDetalhe::esperaBalancaSobDemanda()
{
    QThread::msleep(kEsperaBalancaMs);
    B_Confirma->setEnabled(true);
    estado.Pesando = true;
    lblAguardandoPesagem->show();
}

void TF_PesagemDesossaDetalhe::fimDaConfirmacao()
{
    if (balanca->parametroPeriferico.protocoloBalancaPrix == 1 && (estado.v_erro || estado.erroUSB))
        esperaBalancaSobDemanda();
    if (modoComLeitor(estado.formaEntrada) && leitorTeclado()) {
        // Set after every confirmation with a keyboard reader, including a successful one, and
        // after the scale test above, which reads the same flag.
        estado.erroUSB = true;
        Edit6->setEnabled(true);
        Edit6->setFocus(Qt::OtherFocusReason);
    }
}

// The order matters: AtualizaGrids reads the totals that situacaoDaOrdem then looks at. Unlike
// fechaGravacao it has no guards, so an error goes to the caller.
void TF_PesagemDesossaDetalhe::TestaNumeracaoPecas()
{
    AtualizaGrids();
    situacaoDaOrdem();
}

void TF_PesagemDesossaDetalhe::situacaoDaOrdem()
{
    const double restantes = Q_Total.isOpen() && !Q_Total.eof()
                                 ? Q_Total.field(QStringLiteral("RESTANTES")).asFloat()
                                 : 0;
    // With no totals row, or nothing remaining, neither the order is updated nor are the three
    // species combos enabled.
    if (restantes == 0)
        return;
    if (deveAtualizarOrdem(restantes, estado.AtualizouOrdem)) {
        // The board's order is the fallback; the order of the selected row in the weighing list
        // takes its place when there is one.
        qint64 idOrdem = ordem("ID_ORDEM_PRODUCAO").asInteger();
        const QModelIndex atual = DBGrid1->currentIndex();
        if (atual.isValid() && atual.row() < Q_Principal.rowCount())
            idOrdem = Q_Principal
                          .fieldAt(atual.row(),
                                   Q_Principal.fieldIndex(QStringLiteral("ID_ORDEM_PRODUCAO")))
                          .asInteger();
        atualizaOrdemProducao(m_db, idOrdem);
        // Set after the update has succeeded, so a failed one is tried again with the next
        // weighing.
        estado.AtualizouOrdem = true;
    }
    for (QComboBox *c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3})
        c->setEnabled(true);
}

} // namespace weighing

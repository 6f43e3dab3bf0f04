/*
 * Carries out on the station screen what label reading asks for, so that the reading does not
 * handle the widgets itself. contexto() gathers the order, line and screen values a read starts
 * from; the other methods query or change single fields, or run the station's own steps. Where a
 * box or an order is set from code, the matching click step is called as well. The labels read so
 * far live in a dialog that abreLista() creates on demand, lista() looks up and
 * descartaCancelada() removes after a cancel.
 */
#include "weighing/station/StationLabelPort.h"

#include "forms/FormParts.h"
#include "forms/MessageBoxes.h"
#include "forms/TNumEdit.h"
#include "shared/Translation.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/confirmation/ConfirmationValues.h"
#include "weighing/labelreading/TF_PesagemDesossaLeituraEtiqueta.h"
#include "weighing/station/StationRules.h"
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace weighing {

using namespace station;

namespace {

bool podeFocar(const QWidget *w)
{
    // isVisible() is also false when a parent panel is hidden, so a focus request for a field on a
    // closed panel is dropped and the focus stays where it is.
    return w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus;
}

} // namespace

labelreading::LabelContext StationLabelPort::contexto() const
{
    // The context is filled anew on each call, so a caller that keeps one does not see later
    // changes on the screen, such as another order being chosen.
    labelreading::LabelContext c;
    c.codigoEmpresa = m_e.empresa();
    c.idLinhaProducao = m_e.linha("ID_LINHA_PRODUCAO").asInteger();
    c.dataProducao = m_e.m_board.dataDesossa();
    c.nomeTerminal = m_e.m_board.NomeTerminal;
    c.idOrdemProducao = m_e.ordem("ID_ORDEM_PRODUCAO").asInteger();
    c.idTabelaPcp = m_e.ordem("ID_TABELA_PCP").asInteger();
    c.situacao = m_e.ordem("SITUACAO").asString();
    c.operacao = m_e.ordem("OPERACAO").asString();
    // An order without a slaughter date leaves dataAbate as the context creates it, instead of
    // converting a null value.
    if (!m_e.ordem("DATA_ABATE").isNull())
        c.dataAbate = m_e.ordem("DATA_ABATE").asDateTime().date();
    c.loteAbateEtiqueta = int(m_e.ordem("LOTE_ABATE_ETIQUETA").asInteger());
    c.descFamilia = m_e.ordem("DESC_FAMILIA").asString();
    c.idFamilia = m_e.familia();
    // A combo with nothing selected has index -1 and gives 0 as its id.
    const auto chave = [](const QComboBox *combo) {
        return combo->currentIndex() >= 0 ? combo->currentData().toLongLong() : 0;
    };
    c.idEspecie = chave(m_e.DBLookupComboBox1);
    c.idTipificacao = chave(m_e.DBLookupComboBox2);
    c.idQualidade = chave(m_e.DBLookupComboBox3);
    c.idEndereco = chave(m_e.DBLookupComboBox4);
    c.taraCarretilha = m_e.campoGramas(m_e.NumEdit1);
    c.leitorSerial = m_e.balanca->parametroPeriferico.TipoLeitor == u"S";
    c.reclasProdutos = m_e.parametroBoard("RECLAS_PRODUTOS_ENTR_DESOSSA");
    c.localizaMateriaPrima = m_e.parametroBoard("LOCALIZA_MATERIA_PRIMA_DESOSSA");
    c.controlaProducaoTerminal = m_e.parametroBoard("CONTROLA_PRODUCAO_TERMINAL");
    const db::Query &o = m_e.Q_OrdemProducao;
    // The order fields below are read only while the query is open and stands on a row.
    c.ordensAbertas = o.isOpen() && !o.eof();
    if (c.ordensAbertas) {
        c.ordemSelecionada = o.field(QStringLiteral("ID_ORDEM_PRODUCAO")).asInteger();
        c.tabelaSelecionada = o.field(QStringLiteral("ID_TABELA_PCP")).asInteger();
        c.sequencialProdutoOrdem = o.field(QStringLiteral("SEQUENCIAL_PRODUTO")).asInteger();
        c.codigoProdutoOrdem = o.field(QStringLiteral("CODIGO_PRODUTO")).asString();
        c.recepcaoOrdem = o.field(QStringLiteral("ID_RECEPCAO_PRODUTO")).asInteger();
        c.recepcaoRastreadaOrdem =
            o.field(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")).asInteger();
        c.ignoraLeituraEtiqueta =
            int(o.field(QStringLiteral("IGNORA_LEITURA_ETIQUETA")).asInteger());
    } else {
        // With no current row in the order list, the selected order and table fall back to the
        // station's own, and the remaining order fields keep their initial values.
        c.ordemSelecionada = c.idOrdemProducao;
        c.tabelaSelecionada = c.idTabelaPcp;
    }
    return c;
}

void StationLabelPort::mensagem(const QString &texto, int tamanho)
{
    m_e.mensagemGrande(texto, tamanho);
}

void StationLabelPort::informacao(const QString &texto)
{
    forms::showInformation(&m_e, texto);
}

void StationLabelPort::aviso(const QString &texto)
{
    forms::showWarning(&m_e, texto);
}

void StationLabelPort::erro(const QString &texto)
{
    forms::showError(&m_e, texto);
}

void StationLabelPort::erroProcesso(const QString &texto)
{
    // Title and text are both translated here, and exec() holds the caller until the operator
    // closes the box.
    QMessageBox caixa(QMessageBox::Critical, shared::translatedMessage(kTituloErro),
                      shared::translatedMessage(texto), QMessageBox::Ok, &m_e);
    caixa.exec();
}

void StationLabelPort::somErro()
{
    m_e.TocarSom(1);
}

QString StationLabelPort::etiqueta() const
{
    return m_e.Edit6->text();
}

void StationLabelPort::defineEtiqueta(const QString &texto)
{
    m_e.Edit6->setText(texto);
}

void StationLabelPort::habilitaEtiqueta()
{
    m_e.Edit6->setEnabled(true);
}

void StationLabelPort::focaEtiqueta()
{
    if (podeFocar(m_e.Edit6))
        m_e.Edit6->setFocus(Qt::OtherFocusReason);
}

bool StationLabelPort::etiquetaManual() const
{
    return m_e.CheckBox2->isChecked();
}

void StationLabelPort::encerraEtiquetaManual()
{
    // setChecked() does not emit clicked, so the click step is called by hand, after the box
    // already reads as unchecked. When the box is hidden or unchecked nothing runs.
    if (m_e.CheckBox2->isVisible() && m_e.CheckBox2->isChecked()) {
        m_e.CheckBox2->setChecked(false);
        m_e.CheckBox2Click();
    }
}

bool StationLabelPort::leitorTeclado() const
{
    return m_e.leitorTeclado();
}

QString StationLabelPort::produto() const
{
    return m_e.Edit3->text();
}

void StationLabelPort::defineProduto(const QString &codigo)
{
    m_e.Edit3->setText(codigo);
}

void StationLabelPort::defineDescricao(const QString &descricao)
{
    m_e.Label13->setText(descricao);
}

bool StationLabelPort::produtoSomenteLeitura() const
{
    return m_e.Edit3->isReadOnly();
}

bool StationLabelPort::produtoPodeFocar() const
{
    return podeFocar(m_e.Edit3);
}

void StationLabelPort::focaProduto()
{
    if (podeFocar(m_e.Edit3))
        m_e.Edit3->setFocus(Qt::OtherFocusReason);
}

// The product a label brings goes through the whole product step, its tares included, even
// when the field held the same code before.
void StationLabelPort::Edit3Exit()
{
    m_e.codigoProdutoOld = 0;
    m_e.Edit3Exit();
}

void StationLabelPort::definePeso(qint64 gramas)
{
    m_e.Edit2->setText(db::formatGrams(gramas));
}

void StationLabelPort::focaPeso()
{
    if (podeFocar(m_e.Edit2))
        m_e.Edit2->setFocus(Qt::OtherFocusReason);
}

void StationLabelPort::focaProximo()
{
    // The focus chain is a ring, so coming back to Edit6 means that no other widget qualifies.
    // Widgets that take focus by mouse only are passed over, as the Tab key would do.
    QWidget *w = m_e.Edit6->nextInFocusChain();
    while (w && w != m_e.Edit6 && !(podeFocar(w) && (w->focusPolicy() & Qt::TabFocus)))
        w = w->nextInFocusChain();
    // When the search ends at Edit6 itself, the focus is not moved.
    if (w && w != m_e.Edit6)
        w->setFocus(Qt::TabFocusReason);
}

void StationLabelPort::defineGancheira(int pecas)
{
    // The count is set before the click step runs, so that step already finds it. With 4 pieces an
    // unchecked box is checked and its step runs once; with 1 piece the box stays as it was, even
    // if checked.
    m_e.SpinGancheira->setValue(pecas);
    if (pecas > 1 && !m_e.cbGancheira->isChecked()) {
        m_e.cbGancheira->setChecked(true);
        m_e.cbGancheiraClick();
    }
}

bool StationLabelPort::gancheiraMarcada() const
{
    return m_e.cbGancheira->isChecked();
}

int StationLabelPort::pecasGancheira() const
{
    return m_e.SpinGancheira->value();
}

void StationLabelPort::defineClassificacao(qint64 especie, qint64 tipificacao, qint64 qualidade)
{
    for (auto [combo, id] :
         {std::pair{m_e.DBLookupComboBox1, especie}, std::pair{m_e.DBLookupComboBox2, tipificacao},
          std::pair{m_e.DBLookupComboBox3, qualidade}}) {
        // An id that the combo does not list keeps the earlier selection, rather than clearing it
        // with -1.
        const int indice = combo->findData(id);
        if (indice >= 0)
            combo->setCurrentIndex(indice);
        // Locked in either case, so after this call the operator cannot change the three
        // classifications, even where the id was not found.
        combo->setEnabled(false);
    }
}

bool StationLabelPort::pesagemManual() const
{
    return m_e.ChkPesagemManual->isChecked();
}

bool StationLabelPort::painelPesoVisivel() const
{
    return m_e.Panel9->isVisible();
}

bool StationLabelPort::pesoEstavel() const
{
    return m_e.balanca->objBalanca().PesoEstavel();
}

void StationLabelPort::focaTaraGancheira()
{
    if (podeFocar(m_e.edtTaraGancheira))
        m_e.edtTaraGancheira->setFocus(Qt::OtherFocusReason);
}

void StationLabelPort::focaPainelSuperior()
{
    if (podeFocar(m_e.cmbOrdemProducao))
        m_e.cmbOrdemProducao->setFocus(Qt::OtherFocusReason);
}

void StationLabelPort::habilitaAbrir()
{
    m_e.SpeedButton10->setEnabled(true);
}

void StationLabelPort::pressionaAbrir()
{
    // The caption tells what the button does at the moment: under any other caption a press would
    // not mean opening, so it is left alone.
    if (m_e.SpeedButton10->text() == legenda(kLegendaAbrir))
        m_e.SpeedButton10->click();
}

void StationLabelPort::abrePesagem()
{
    // Unlike pressionaAbrir(), this opens whatever the caption was. Caption and enabled state come
    // before the click, because click() does nothing on a disabled button.
    m_e.SpeedButton10->setText(legenda(kLegendaAbrir));
    m_e.SpeedButton10->setEnabled(true);
    m_e.SpeedButton10->click();
}

// The confirmation runs inside the read that holds the station; outside one it is pressed.
void StationLabelPort::confirma()
{
    // Needed for both paths to start from an enabled button; without it the click() below would be
    // ignored after desabilitaConfirma().
    m_e.B_Confirma->setEnabled(true);
    if (m_e.m_lendoEtiqueta)
        m_e.confirmacao(m_e.B_Confirma);
    else
        m_e.B_Confirma->click();
}

void StationLabelPort::mostraPainelMensagem(bool visivel)
{
    m_e.pnlMensagem->setVisible(visivel);
}

void StationLabelPort::ContinuarAposLeitura()
{
    m_e.ContinuarAposLeitura();
}

void StationLabelPort::selecionaOrdem(qint64 idOrdemProducao)
{
    // The combo's index is also used as the query's row number, so the two must hold the orders in
    // the same sequence. An order not in the list, or an index past the last row, leaves the
    // selection untouched.
    const int indice = m_e.cmbOrdemProducao->findData(idOrdemProducao);
    if (indice < 0 || indice >= m_e.Q_OrdemProducao.rowCount())
        return;
    {
        // Signals are held back so that nothing connected to the combo reacts while the query
        // still stands on the old row; the click step is called once at the end instead.
        const QSignalBlocker quieto(m_e.cmbOrdemProducao);
        m_e.cmbOrdemProducao->setCurrentIndex(indice);
    }
    // The row moves first, since the text below is read from the current row.
    m_e.Q_OrdemProducao.setRow(indice);
    m_e.txtOrdemProducao->setText(
        m_e.Q_OrdemProducao.field(QStringLiteral("ID_TABELA_PCP")).asString());
    // The board follows, so the weighing is recorded on the order the label chose.
    m_e.cmbOrdemProducaoClick();
}

void StationLabelPort::LimpaDados()
{
    m_e.LimpaDados();
}

void StationLabelPort::AtualizaGrids()
{
    m_e.AtualizaGrids();
}

void StationLabelPort::bloqueiaTela()
{
    m_e.bloqueiaTela(QString());
}

bool StationLabelPort::BuscarOpTendalAtiva()
{
    return m_e.BuscarOpTendalAtiva();
}

void StationLabelPort::DesmontarPallet(qint64 idPallet)
{
    m_e.DesmontarPallet(idPallet);
}

void StationLabelPort::desabilitaConfirma()
{
    m_e.B_Confirma->setEnabled(false);
}

QList<pallets::PalletRow> &StationLabelPort::cdsPalletTendal()
{
    // This is the station's own list, not a copy: what the caller adds or removes changes the
    // station at once. The same holds for the list grouped by lot below.
    return m_e.cdsPalletTendal;
}

QList<pallets::PalletRow> &StationLabelPort::cdsPalletAgrupadoPorLote()
{
    return m_e.cdsPalletAgrupadoPorLote;
}

void StationLabelPort::zeraTarasDoGrupo()
{
    m_e.zeraTarasDoGrupo();
}

void StationLabelPort::mostraProgresso(int maximo)
{
    m_e.mostraProgresso(maximo);
}

void StationLabelPort::posicionaProgresso(int posicao)
{
    m_e.ProgressBarProgressoValidacao->setValue(posicao);
}

void StationLabelPort::escondeProgresso()
{
    m_e.escondeProgresso();
}

void StationLabelPort::LiberarMemoria()
{
    m_e.LiberarMemoria();
}

labelreading::LabelList *StationLabelPort::lista()
{
    // Null while there is no dialog. The pointer leads into the dialog, so it must not be kept
    // past the dialog's deletion.
    return m_e.F_LeituraEtiqueta ? &m_e.F_LeituraEtiqueta->qEtq : nullptr;
}

labelreading::LabelList &StationLabelPort::abreLista(int pecas)
{
    // Taken by reference, so the dialog created below is stored in the station; as a QPointer it
    // turns null by itself when the dialog is deleted.
    QPointer<labelreading::TF_PesagemDesossaLeituraEtiqueta> &dialogo = m_e.F_LeituraEtiqueta;
    if (!dialogo) {
        dialogo = new labelreading::TF_PesagemDesossaLeituraEtiqueta(&m_e);
        // Both callbacks capture the station rather than this port, so they do not depend on how
        // long the port lives.
        dialogo->LerCodigoBarraAcumulado = [e = &m_e](const QString &codigo) {
            e->LerCodigoBarraAcumulado(codigo);
        };
        // True only while manual label entry is checked, the mode is Leitor or LeitorBalanca, and
        // the station reports a keyboard reader.
        dialogo->leitorTecladoManual = [e = &m_e] {
            return e->CheckBox2->isChecked() && modoComLeitor(e->estado.formaEntrada) &&
                   e->leitorTeclado();
        };
    }
    // Set on every call, so a dialog that is already open takes the new number of pieces too.
    dialogo->qEtq.qtd_registros = pecas;
    if (!dialogo->isVisible()) {
        // Clears the result of an earlier use; otherwise an old cancel would make
        // descartaCancelada() delete a dialog that has just been reopened. It is not done while
        // the dialog is visible.
        dialogo->setResult(forms::mrNone);
        dialogo->show();
    }
    return dialogo->qEtq;
}

void StationLabelPort::atualizaResumo()
{
    if (m_e.F_LeituraEtiqueta)
        m_e.F_LeituraEtiqueta->AtualizaResumoEtiquetas();
}

void StationLabelPort::descartaCancelada()
{
    // The dialog goes at once, together with its list, so references from lista() or abreLista()
    // end here. The QPointer is null afterwards, and the next abreLista() builds a new dialog.
    if (m_e.F_LeituraEtiqueta && m_e.F_LeituraEtiqueta->result() == forms::mrCancel)
        delete m_e.F_LeituraEtiqueta.data();
}

} // namespace weighing

/*
 * Reverses one return of the order open on the return screen, either the latest or the one whose
 * box number is scanned or typed. The look-ups go through CarregarRetornos, which reloads the
 * list, picks the current row, fills the details and enables OK. OK looks the label up once more,
 * turns away shipped or cancelled returns, and leaves the others to estornarRetorno. The dialog
 * uses the database, order and reader settings of its parent screen and sets that screen's Estorno
 * and Pesando flags while it works. Its own reader port is opened when it is shown and closed when
 * it ends.
 */
#include "weighing/returns/TF_PesagemDesossaRetornoEstorno.h"

#include "db/Value.h"
#include "devices/ComDataPacket.h"
#include "devices/ComPort.h"
#include "devices/Rotinas.h"
#include "forms/FieldExit.h"
#include "forms/TF_ImpressaoEtiquetasMensagem.h"
#include "forms/TF_Mensagem.h"
#include "forms/TF_MensagemPadrao.h"
#include "shared/ErrorText.h"
#include "shared/Guard.h"
#include "shared/Translation.h"
#include "weighing/labelreading/LabelCode.h"
#include "weighing/labelreading/ReaderPortDialog.h"
#include "weighing/returns/ReturnRules.h"
#include "weighing/returns/TF_PesagemDesossaRetorno.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace weighing::returns {

using shared::connectGuarded;

namespace {

// The caller picks the colour role separately from the read-only state. The colour is taken from
// the application palette, so an earlier call leaves no trace in it.
void campo(QLineEdit *e, bool somenteLeitura, QPalette::ColorRole cor)
{
    e->setReadOnly(somenteLeitura);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(cor));
    e->setPalette(p);
}

} // namespace

TF_PesagemDesossaRetornoEstorno::TF_PesagemDesossaRetornoEstorno(TF_PesagemDesossaRetorno &tela)
    : forms::TFilter5(&tela), m_tela(tela)
{
    setObjectName(QStringLiteral("TF_PesagemDesossaRetornoEstorno"));
    setWindowTitle(tr("Estorno Pesagem"));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    btnConfigurar =
        adicionaBotao(QStringLiteral("btnConfigurar"), tr("<F8> Con&figurar"), QString());

    auto *corpo = new QVBoxLayout(clientArea());
    grpFormaEntrada = new QGroupBox(tr("Forma de Entrada"), clientArea());
    auto *entrada = new QHBoxLayout(grpFormaEntrada);
    rdbEntradaLeitor = new QRadioButton(tr("Leitor"), grpFormaEntrada);
    rdbEntradaLeitor->setObjectName(QStringLiteral("rdbEntradaLeitor"));
    rdbEntradaManual = new QRadioButton(tr("Manual"), grpFormaEntrada);
    rdbEntradaManual->setObjectName(QStringLiteral("rdbEntradaManual"));
    // The focused entry button reads in red.
    grpFormaEntrada->setStyleSheet(QStringLiteral("QRadioButton:focus { color: red; }"));
    entrada->addWidget(rdbEntradaLeitor);
    entrada->addWidget(rdbEntradaManual);
    corpo->addWidget(grpFormaEntrada);

    // Radio buttons with the same parent exclude one another. This separate widget keeps the
    // choice of latest or label independent of the reader or manual pair in the group above; with
    // one parent, only one of the four could be ticked.
    auto *escolha = new QWidget(clientArea());
    auto *escolhaLayout = new QHBoxLayout(escolha);
    rdbUltimaPesagem = new QRadioButton(tr("<F2> Última Pesagem"), escolha);
    rdbUltimaPesagem->setObjectName(QStringLiteral("rdbUltimaPesagem"));
    rdbEtiqueta = new QRadioButton(tr("<F3> Etiqueta"), escolha);
    rdbEtiqueta->setObjectName(QStringLiteral("rdbEtiqueta"));
    escolhaLayout->addWidget(rdbUltimaPesagem);
    escolhaLayout->addWidget(rdbEtiqueta);
    edtEtiqueta = new QLineEdit(escolha);
    edtEtiqueta->setObjectName(QStringLiteral("edtEtiqueta"));
    escolhaLayout->addWidget(edtEtiqueta);
    btnPesquisar = new QToolButton(escolha);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setText(QStringLiteral("..."));
    escolhaLayout->addWidget(btnPesquisar);
    corpo->addWidget(escolha);

    grpDetalhes = new QGroupBox(tr("Detalhes da Etiqueta"), clientArea());
    auto *detalhes = new QFormLayout(grpDetalhes);
    // Takes the member pointer by reference, so one call creates the label, stores it in the
    // member and adds its row to the form.
    auto detalhe = [&](QLabel *&l, const char *nome, const QString &titulo) {
        l = new QLabel(grpDetalhes);
        l->setObjectName(QString::fromLatin1(nome));
        detalhes->addRow(titulo, l);
    };
    detalhe(DESCRICAO_PRODUTO, "DESCRICAO_PRODUTO", tr("Produto:"));
    detalhe(DATA_PRODUCAO, "DATA_PRODUCAO", tr("Data Produção:"));
    detalhe(DATA_VALIDADE, "DATA_VALIDADE", tr("Data Validade:"));
    detalhe(QTDE_PECAS_RETORNO, "QTDE_PECAS_RETORNO", tr("Peças Etiqueta:"));
    detalhe(PESO_RETORNO, "PESO_RETORNO", tr("Peso Etiqueta:"));
    corpo->addWidget(grpDetalhes);

    ComPortLeitor = new devices::ComPort(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    ComDataPacketLeitor = new devices::ComDataPacket(this);
    ComDataPacketLeitor->setObjectName(QStringLiteral("ComDataPacketLeitor"));
    F_ImpressaoEtiquetasMensagem = new forms::TF_ImpressaoEtiquetasMensagem(this);

    connectGuarded(rdbEntradaLeitor, &QRadioButton::clicked, this,
                   [this] { rdbEntradaLeitorClick(); });
    connectGuarded(rdbEntradaManual, &QRadioButton::clicked, this,
                   [this] { rdbEntradaManualClick(); });
    connectGuarded(rdbUltimaPesagem, &QRadioButton::clicked, this,
                   [this] { rdbUltimaPesagemClick(); });
    connectGuarded(rdbEtiqueta, &QRadioButton::clicked, this, [this] { rdbEtiquetaClick(); });
    // The search button and leaving the field run the same look-up.
    connectGuarded(btnPesquisar, &QToolButton::clicked, this, [this] { edtEtiquetaExit(); });
    connectGuarded(btnConfigurar, &QToolButton::clicked, this, [this] { btnConfigurarClick(); });
    new forms::FieldExit(edtEtiqueta, [this] { edtEtiquetaExit(); });
    connectGuarded(ComDataPacketLeitor, &devices::ComDataPacket::packet, this,
                   [this](const QString &p) { ComDataPacketLeitorPacket(p); });
    connectGuarded(ComPortLeitor, &devices::ComPort::afterOpen, this,
                   [this] { ComPortLeitor->clearBuffer(true, true); });
}

TF_PesagemDesossaRetornoEstorno::~TF_PesagemDesossaRetornoEstorno() = default;

void TF_PesagemDesossaRetornoEstorno::showEvent(QShowEvent *event)
{
    forms::TFilter5::showEvent(event);
    // The work runs under shared::guarded because an exception must not escape from an event
    // handler into Qt's event loop.
    shared::guarded([this] { FormShow(); });
}

void TF_PesagemDesossaRetornoEstorno::FormShow()
{
    m_aberta = true;
    const QString tipo = m_tela.parametroPeriferico.TipoLeitor;
    // With reader type L the reader option is disabled and the dialog starts in manual mode; the
    // other types start with the reader. The click handlers are called by hand because
    // setChecked() does not emit clicked().
    if (tipo != u"L") {
        rdbEntradaLeitor->setEnabled(true);
        rdbEntradaLeitor->setFocus(Qt::OtherFocusReason);
        rdbEntradaLeitor->setChecked(true);
        rdbEntradaLeitorClick();
    } else {
        rdbEntradaLeitor->setEnabled(false);
        rdbEntradaManual->setFocus(Qt::OtherFocusReason);
        rdbEntradaManual->setChecked(true);
        rdbEntradaManualClick();
    }
    // The port opens after the first look-up, which may show a message, so no label can come in
    // from it before the dialog has its starting state.
    if (tipo == u"S")
        devices::abrirPortaLeitor(*ComPortLeitor, *ComDataPacketLeitor, m_tela.parametroPeriferico);
    CodBarra.clear();
}

void TF_PesagemDesossaRetornoEstorno::closeEvent(QCloseEvent *event)
{
    FormClose();
    forms::TFilter5::closeEvent(event);
}

// OK and Cancel can end a dialog without a close event, so the port is closed here as well as in
// closeEvent(). When both run, m_aberta lets only the first one through.
void TF_PesagemDesossaRetornoEstorno::done(int resultado)
{
    FormClose();
    forms::TFilter5::done(resultado);
}

void TF_PesagemDesossaRetornoEstorno::FormClose()
{
    if (!m_aberta)
        return;
    m_aberta = false;
    if (m_tela.parametroPeriferico.TipoLeitor == u"S")
        devices::fecharPorta(ComPortLeitor);
}

// Reader mode fixes the choice: the latest return is shown and the two choice buttons are
// disabled. OK is switched off first and comes back only if the look-up finds a return.
void TF_PesagemDesossaRetornoEstorno::rdbEntradaLeitorClick()
{
    edtEtiqueta->clear();
    campo(edtEtiqueta, true, QPalette::Base);
    SpeedButton2->setEnabled(false);
    rdbUltimaPesagem->setEnabled(false);
    rdbEtiqueta->setEnabled(false);
    rdbUltimaPesagemClick();
}

// Manual mode also starts with the latest return. The label field can be typed in only after the
// operator chooses the label option.
void TF_PesagemDesossaRetornoEstorno::rdbEntradaManualClick()
{
    campo(edtEtiqueta, false, QPalette::Base);
    SpeedButton2->setEnabled(false);
    rdbUltimaPesagem->setEnabled(true);
    rdbEtiqueta->setEnabled(true);
    rdbUltimaPesagem->setChecked(true);
    rdbUltimaPesagemClick();
}

void TF_PesagemDesossaRetornoEstorno::rdbUltimaPesagemClick()
{
    campo(edtEtiqueta, true, QPalette::Button);
    btnPesquisar->setEnabled(false);
    // Called without a code, the look-up takes the first row of the list. For an order without
    // returns it shows its message and the field ends up empty.
    edtEtiqueta->setText(CarregarRetornos());
}

// Drops the return shown before, so that its details don't stand beside an empty label field. OK
// pressed with the field still empty gets the message for a label not informed.
void TF_PesagemDesossaRetornoEstorno::rdbEtiquetaClick()
{
    edtEtiqueta->clear();
    Q_DadosEtiqueta.clear();
    atual.reset();
    mostraDetalhes();
    const bool manual = rdbEntradaManual->isChecked();
    campo(edtEtiqueta, !manual, manual ? QPalette::Base : QPalette::Button);
    btnPesquisar->setEnabled(manual);
    edtEtiqueta->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemDesossaRetornoEstorno::ComDataPacketLeitorPacket(const QString &pacote)
{
    CodBarra = labelreading::aparado(pacote);
    if (CodBarra.isEmpty())
        return;
    const bool serial = m_tela.parametroPeriferico.TipoLeitor == u"S" && ComPortLeitor->connected();
    // The look-up below can stop at a message while the reader goes on sending. What came in
    // meanwhile is thrown away at the end, and the discard setting is then put back.
    if (serial)
        ComPortLeitor->setDiscardNull(true);
    edtEtiqueta->setText(CodBarra);
    edtEtiquetaExit();
    focusNextChild();
    // The connection is tested again, since the port may have been closed while the look-up ran.
    if (serial && ComPortLeitor->connected()) {
        ComPortLeitor->clearBuffer(true, true);
        ComPortLeitor->setDiscardNull(false);
    }
}

void TF_PesagemDesossaRetornoEstorno::edtEtiquetaExit()
{
    QString codigo = edtEtiqueta->text().trimmed();
    // OK takes the focus from the field on its way out: no second look-up then.
    if (codigo.isEmpty() || m_confirmando)
        return;
    // Only typed codes are completed with the layout's box-number width. The full code is written
    // back to the field because OK reads the label from there and compares it as it stands.
    if (rdbEntradaManual->isChecked() && codigoDigitadoACompletar(codigo)) {
        codigo = completaCodigoDigitado(codigo, m_tela.digitosDoLayout(int(codigo.size())));
        edtEtiqueta->setText(codigo);
    }
    CarregarRetornos(codigo);
}

// Tells the operator that the label was not found and disables OK. The message form is created
// once and reused, so its buttons are set on each call.
void TF_PesagemDesossaRetornoEstorno::semRetorno()
{
    F_ImpressaoEtiquetasMensagem->Label1->setText(
        shared::translatedMessage(QString::fromUtf8(kMsgEtiquetaInexistente)));
    F_ImpressaoEtiquetasMensagem->SpeedButton2->hide();
    F_ImpressaoEtiquetasMensagem->SpeedButton3->hide();
    F_ImpressaoEtiquetasMensagem->SpeedButton1->show();
    F_ImpressaoEtiquetasMensagem->exec();
    SpeedButton2->setEnabled(false);
}

// Finds a return in a freshly loaded list and makes it the current one. Without a code it takes
// the first row; with a code the box number must match exactly. If the list holds 0012 and 0011,
// the code 0011 picks the second row, while 11 finds nothing. An empty result means that nothing
// was found and the operator has already been told.
QString TF_PesagemDesossaRetornoEstorno::CarregarRetornos(const std::optional<QString> &codigo)
{
    Q_DadosEtiqueta = retornosDaOrdem(m_tela.database(), m_tela.ordem());
    atual.reset();
    if (!Q_DadosEtiqueta.isEmpty())
        atual = Q_DadosEtiqueta.first();
    if (atual && codigo) {
        // The first row was only a default. It is dropped so that an unknown code does not end up
        // selecting the latest return. If a number occurs twice, the first one in the list wins.
        atual.reset();
        for (const ReturnRow &r : Q_DadosEtiqueta)
            if (r.numeroCaixa == *codigo) {
                atual = r;
                break;
            }
    }
    mostraDetalhes();
    if (!atual) {
        semRetorno();
        return {};
    }
    SpeedButton2->setEnabled(true);
    return atual->numeroCaixa;
}

// Shows the current return, or blanks the five labels if there is none, so they can't go on
// describing an earlier one.
void TF_PesagemDesossaRetornoEstorno::mostraDetalhes()
{
    DESCRICAO_PRODUTO->setText(atual ? atual->descricaoProduto : QString());
    DATA_PRODUCAO->setText(atual ? atual->dataProducao.toString("dd/MM/yyyy") : QString());
    DATA_VALIDADE->setText(atual ? atual->dataValidade.toString("dd/MM/yyyy") : QString());
    QTDE_PECAS_RETORNO->setText(atual ? QString::number(atual->pecas) : QString());
    PESO_RETORNO->setText(atual ? db::formatGrams(atual->pesoRetorno) : QString());
}

void TF_PesagemDesossaRetornoEstorno::mensagem(const QString &texto)
{
    forms::TF_Mensagem m(this);
    m.setMensagem(texto, 20);
    m.mostraOk();
    m.exec();
}

void TF_PesagemDesossaRetornoEstorno::SpeedButton2Click()
{
    m_tela.Estorno = true;
    m_tela.balanca.Pesando = false;
    m_confirmando = true;
    // The destructor resets the flags on each way out, including the early return after a database
    // error. m_confirmando has to be set before the messages below, which take the focus and could
    // start another look-up.
    struct Fim
    {
        TF_PesagemDesossaRetornoEstorno &d;
        ~Fim()
        {
            d.m_tela.Estorno = false;
            d.m_tela.balanca.Pesando = true;
            d.m_confirmando = false;
        }
    } fim{*this};

    const QString etiqueta = edtEtiqueta->text().trimmed();
    if (etiqueta.isEmpty()) {
        mensagem(QString::fromUtf8(kMsgEtiquetaNaoInformada));
    } else if (!CarregarRetornos(etiqueta).isEmpty()) {
        const ReturnRow linha = *atual;
        ReversalOutcome desfecho = ReversalOutcome::NotFound;
        // Shipped is tested before cancelled, so a return with both marks is reported as shipped.
        // In neither case is the reversal tried.
        if (linha.expedido) {
            desfecho = ReversalOutcome::Shipped;
        } else if (linha.cancelado) {
            desfecho = ReversalOutcome::Cancelled;
        } else {
            try {
                desfecho = estornarRetorno(m_tela.database(), linha.idRetorno,
                                           m_tela.contexto().linha.codigoEmpresa);
            } catch (const std::exception &e) {
                forms::MostraMensagemPadrao(shared::mensagemLegivel(m_tela.database(), e), 12,
                                            true);
                // After an error the base class handler is skipped and the label stays in the
                // field for another try. The other outcomes, refusals included, go on to that
                // handler.
                return;
            }
        }
        switch (desfecho) {
        case ReversalOutcome::Shipped:
            mensagem(QString::fromUtf8(kMsgEtiquetaExpedida));
            break;
        case ReversalOutcome::Cancelled:
            mensagem(QString::fromUtf8(kMsgEtiquetaCancelada));
            break;
        case ReversalOutcome::NotFound:
            semRetorno();
            break;
        case ReversalOutcome::Reversed:
            mensagem(QString::fromUtf8(kMsgEstornoRealizado));
            // The list of the return screen changes only after a real reversal, so it is reloaded
            // only here.
            m_tela.Atualiza_Grids();
            break;
        }
    }
    forms::TFilter5::SpeedButton2Click();
}

void TF_PesagemDesossaRetornoEstorno::btnConfigurarClick()
{
    // The serial reader's port set-up, as the station's reversal dialog offers it.
    if (m_tela.parametroPeriferico.TipoLeitor != u"S")
        return;
    // The port is closed while its settings are changed. It is opened again below even if the
    // set-up was cancelled, because it was closed in either case.
    devices::fecharPorta(ComPortLeitor);
    labelreading::ReaderPortDialog dialogo(*ComPortLeitor, this);
    if (dialogo.exec() == QDialog::Accepted)
        dialogo.aplica();
    if (devices::portaSerialExiste(ComPortLeitor->port())) {
        // A port that can't be opened is not reported: the dialog goes on without the reader, and
        // a label can still be typed in manual mode.
        try {
            ComDataPacketLeitor->setComPort(ComPortLeitor);
            ComPortLeitor->open();
        } catch (const devices::ComPortError &) {
        }
    }
    edtEtiqueta->setFocus(Qt::OtherFocusReason);
}

bool TF_PesagemDesossaRetornoEstorno::FormKeyPress(QWidget *alvo, QKeyEvent *tecla)
{
    // F2 and F3 follow the enabled state of their options, so they do nothing in reader mode. The
    // keys listed here are used up either way and don't reach the base class.
    switch (tecla->key()) {
    case Qt::Key_F2:
        if (rdbUltimaPesagem->isEnabled()) {
            rdbUltimaPesagem->setChecked(true);
            rdbUltimaPesagemClick();
        }
        return true;
    case Qt::Key_F3:
        if (rdbEtiqueta->isEnabled()) {
            rdbEtiqueta->setChecked(true);
            rdbEtiquetaClick();
        }
        return true;
    case Qt::Key_F5:
        if (SpeedButton2->isEnabled())
            SpeedButton2->click();
        return true;
    case Qt::Key_F4:
        SpeedButton1->click();
        return true;
    case Qt::Key_F8:
        btnConfigurar->click();
        return true;
    default:
        return forms::TFilter5::FormKeyPress(alvo, tecla);
    }
}

} // namespace weighing::returns

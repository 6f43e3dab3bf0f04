/*
 * Lets the operator name one weighing label, or a whole hook rack, to be reversed, and writes the
 * outcome straight into the station's record held by reference. A code arrives from the serial
 * reader's packet or from leaving the typed field, and both go through ComDataPacket3Packet, which
 * clears the previous result, asks ReversalLookup and sorts the answer. The OK button is enabled
 * just for a label or rack that was found, and LimpaDetalhes takes that back. A label is confirmed
 * in the record for the station to act on, while a rack is handed over through the
 * estornaGancheira callback before the dialog closes. The reader port opens when the form shows
 * and is closed in done and in the destructor.
 */
#include "weighing/reversals/TF_PesagemDesossaDetalheEstorno.h"

#include "devices/ComDataPacket.h"
#include "devices/ComPort.h"
#include "devices/Rotinas.h"
#include "forms/FieldExit.h"
#include "forms/FormParts.h"
#include "forms/TF_Mensagem.h"
#include "shared/Guard.h"
#include "weighing/labelreading/ReaderPortDialog.h"
#include "weighing/reversals/Reversal.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace weighing::reversals {

namespace {

// Adds one caption and value row and returns the value label, which starts empty and is filled
// after a look-up. The object name is read as Latin-1, so it has to stay within that set.
QLabel *detalhe(QWidget *pai, QFormLayout *form, const char *nome, const QString &rotulo)
{
    auto *valor = new QLabel(pai);
    valor->setObjectName(QString::fromLatin1(nome));
    form->addRow(rotulo, valor);
    return valor;
}

// What the reader frames a code with, taken off before the look-up.
QString semMoldura(QString codigo, const QString &inicio, const QString &fim)
{
    // Each mark is taken off once and only where present. With no start mark and CR LF as the end,
    // "12345\r\n" becomes "12345", while a typed "12345" passes unchanged.
    if (!inicio.isEmpty() && codigo.startsWith(inicio))
        codigo.remove(0, inicio.size());
    if (!fim.isEmpty() && codigo.endsWith(fim))
        codigo.chop(fim.size());
    return codigo.trimmed();
}

} // namespace

// The station's record and the look-up are kept as references, so both must outlive the dialog.
// The device parameters are the dialog's own copy, which FormShow may complete with a default line
// end.
TF_PesagemDesossaDetalheEstorno::TF_PesagemDesossaDetalheEstorno(
    TEtiqueta &etiqueta, ReversalLookup &busca, devices::TParametrizacaoPeriferico parametros,
    QWidget *parent)
    : forms::TFilter5(parent), parametroPeriferico(std::move(parametros)), m_etiqueta(etiqueta),
      m_busca(busca)
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalheEstorno"));
    setWindowTitle(tr("Informe o Número da Etiqueta...."));
    SpeedButton2->setText(QStringLiteral("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    SpeedButton3 = adicionaBotao(QStringLiteral("SpeedButton3"), tr("<F8> Configurar"), {});

    auto *principal = new QVBoxLayout(clientArea());
    auto *forma = new QHBoxLayout;
    rbLeitor = new QRadioButton(tr("Leitor"), clientArea());
    rbLeitor->setObjectName(QStringLiteral("rbLeitor"));
    rbManual = new QRadioButton(tr("Manual"), clientArea());
    rbManual->setObjectName(QStringLiteral("rbManual"));
    // The group makes the two radio buttons exclusive. Its buttonClicked signal comes from a
    // user's click and not from setChecked, which is why FormShow calls FormaEntradaClick itself.
    m_forma = new QButtonGroup(this);
    m_forma->addButton(rbLeitor);
    m_forma->addButton(rbManual);
    forma->addWidget(rbLeitor);
    forma->addWidget(rbManual);
    ComLed3 = new QLabel(clientArea());
    ComLed3->setObjectName(QStringLiteral("ComLed3"));
    ComLed3->setFixedSize(14, 14);
    forma->addWidget(ComLed3);
    forma->addStretch();
    principal->addLayout(forma);
    edtEtiqueta = new QLineEdit(clientArea());
    edtEtiqueta->setObjectName(QStringLiteral("edtEtiqueta"));
    principal->addWidget(edtEtiqueta);

    auto *detalhes = new QFormLayout;
    lblProduto = detalhe(clientArea(), detalhes, "lblProduto", tr("Produto"));
    lblLote = detalhe(clientArea(), detalhes, "lblLote", tr("Lote"));
    lblDataProducao = detalhe(clientArea(), detalhes, "lblDataProducao", tr("Data"));
    lblQuantidade = detalhe(clientArea(), detalhes, "lblQuantidade", tr("Quantidade"));
    lblCaixa = detalhe(clientArea(), detalhes, "lblCaixa", tr("Caixa"));
    lblPesoBruto = detalhe(clientArea(), detalhes, "lblPesoBruto", tr("Peso Bruto"));
    lblTara = detalhe(clientArea(), detalhes, "lblTara", tr("Tara"));
    lblPesoLiquido = detalhe(clientArea(), detalhes, "lblPesoLiquido", tr("Peso Líquido"));
    lblUsuario = detalhe(clientArea(), detalhes, "lblUsuario", tr("Usuário"));
    lblEtiqueta = detalhe(clientArea(), detalhes, "lblEtiqueta", tr("Etiqueta"));
    principal->addLayout(detalhes);

    ComPort3 = new devices::ComPort(this);
    ComPort3->setObjectName(QStringLiteral("ComPort3"));
    ComDataPacket3 = new devices::ComDataPacket(this);
    ComDataPacket3->setObjectName(QStringLiteral("ComDataPacket3"));
    // The signals are joined before any port is opened, so the first opening in FormShow already
    // colours the LED.
    shared::connectGuarded(ComDataPacket3, &devices::ComDataPacket::packet, this,
                           [this](const QString &s) { ComDataPacket3Packet(s); });
    shared::connectGuarded(ComPort3, &devices::ComPort::afterOpen, this,
                           [this] { ComLed3->setStyleSheet("background: green;"); });
    shared::connectGuarded(ComPort3, &devices::ComPort::afterClose, this,
                           [this] { ComLed3->setStyleSheet("background: red;"); });
    shared::connectGuarded(SpeedButton3, &QToolButton::clicked, this,
                           [this] { SpeedButton3Click(); });
    shared::connectGuarded(m_forma, &QButtonGroup::buttonClicked, this,
                           [this] { FormaEntradaClick(); });
    new forms::FieldExit(edtEtiqueta, [this] { edtEtiquetaExit(); });
    resize(460, 380);
}

TF_PesagemDesossaDetalheEstorno::~TF_PesagemDesossaDetalheEstorno()
{
    // Covers a dialog destroyed without passing through done; after done it is a second call on
    // the same port.
    fechaPorta();
}

void TF_PesagemDesossaDetalheEstorno::showEvent(QShowEvent *event)
{
    // Setting up at the show event rather than in the constructor lets the caller assign the
    // callbacks and change the public parameters first.
    forms::TFilter5::showEvent(event);
    shared::guarded([this] { FormShow(); });
}

void TF_PesagemDesossaDetalheEstorno::FormShow()
{
    // Only a reader of type "S" is read here. For any other type the reader choice is disabled,
    // the set-up button hidden and typing selected.
    const bool serial = parametroPeriferico.TipoLeitor == u"S";
    rbLeitor->setEnabled(serial);
    SpeedButton3->setVisible(serial);
    (serial ? rbLeitor : rbManual)->setChecked(true);
    if (serial) {
        // A reader whose station names no line end sends CR LF.
        if (parametroPeriferico.StringFimLeitor.isEmpty())
            parametroPeriferico.StringFimLeitor = QStringLiteral("\r\n");
        // Only a port that exists is opened, and a failure to open it is not told: typing is
        // left.
        if (!parametroPeriferico.Parametrizado ||
            devices::portaSerialExiste(parametroPeriferico.PortaComunicacaoLeitor))
            devices::abrirPortaLeitor(*ComPort3, *ComDataPacket3, parametroPeriferico);
    }
    // setChecked above emits no buttonClicked, so the field's read-only state, colours and focus
    // are set by this call.
    FormaEntradaClick();
    LimpaDetalhes();
}

void TF_PesagemDesossaDetalheEstorno::FormaEntradaClick()
{
    const bool leitor = rbLeitor->isChecked();
    // In reader mode the field only displays the code read, and takes the button colour to look
    // locked.
    edtEtiqueta->setReadOnly(leitor);
    QPalette paleta = edtEtiqueta->palette();
    paleta.setColor(QPalette::Base, leitor ? palette().color(QPalette::Button) : Qt::white);
    edtEtiqueta->setPalette(paleta);
    rbLeitor->setStyleSheet(leitor ? "color: red;" : "color: black;");
    rbManual->setStyleSheet(leitor ? "color: black;" : "color: red;");
    // Changing the entry mode drops the label found so far, so OK cannot confirm a result from the
    // other mode.
    LimpaDetalhes();
    if (!leitor)
        edtEtiqueta->setFocus(Qt::OtherFocusReason);
}

// Resets more than the screen: the rack found and the station's record are emptied too, and OK is
// disabled. This keeps the button and the record in step, so call it before each new result.
void TF_PesagemDesossaDetalheEstorno::LimpaDetalhes()
{
    for (QLabel *l : {lblProduto, lblLote, lblDataProducao, lblQuantidade, lblCaixa, lblPesoBruto,
                      lblTara, lblPesoLiquido, lblUsuario, lblEtiqueta})
        l->clear();
    etiqueta_gancheira.clear();
    LimparEtiqueta(m_etiqueta);
    SpeedButton2->setEnabled(false);
}

void TF_PesagemDesossaDetalheEstorno::edtEtiquetaExit()
{
    // In reader mode the packet has already been looked up, so leaving the field does nothing. A
    // blank field is passed over without a message.
    if (rbManual->isChecked() && !edtEtiqueta->text().trimmed().isEmpty())
        ComDataPacket3Packet(edtEtiqueta->text());
}

void TF_PesagemDesossaDetalheEstorno::ComDataPacket3Packet(const QString &Str)
{
    // Clearing comes first, so a refused or ignored code leaves nothing of the previous label to
    // confirm.
    LimpaDetalhes();
    // The marks come from the packet component for typed codes as well, since both kinds of entry
    // end here.
    DadosEntrada = semMoldura(Str, ComDataPacket3->startString(), ComDataPacket3->stopString());
    // The connection state is remembered, so the port setting changed before the look-up is
    // restored afterwards under the same condition.
    const bool serial = ComPort3->connected();
    if (serial)
        ComPort3->setDiscardNull(true);
    const LookupResult r = m_busca.procura(DadosEntrada);
    if (serial) {
        ComPort3->setDiscardNull(false);
        ComPort3->clearBuffer(true, false);
    }
    // A typed code stays as the operator wrote it; only a code from the reader is copied to the
    // field.
    if (rbLeitor->isChecked())
        edtEtiqueta->setText(DadosEntrada);
    DadosEntrada.clear();
    switch (r.tipo) {
    // Neither outcome gives a message: the details stay empty and OK stays disabled until another
    // code comes.
    case LookupResult::Kind::Ignored:
    case LookupResult::Kind::Incomplete:
        return;
    case LookupResult::Kind::Refused:
        recusa(r.mensagem, r.tamanho);
        return;
    case LookupResult::Kind::Rack:
        // A rack leaves the station's record empty. The filled etiqueta_gancheira is what sends OK
        // down the rack path.
        etiqueta_gancheira = r.gancheira;
        break;
    case LookupResult::Kind::Label:
        m_etiqueta = r.etiqueta;
        // Finding a label is not yet a confirmation; the flag is raised in SpeedButton2Click.
        m_etiqueta.ConfimadoEstorno = false;
        break;
    }
    mostraDetalhes(r.detalhes);
    SpeedButton2->setEnabled(true);
}

void TF_PesagemDesossaDetalheEstorno::mostraDetalhes(const LabelDetails &d)
{
    lblProduto->setText(d.produto);
    lblLote->setText(d.lote);
    lblDataProducao->setText(d.data);
    lblQuantidade->setText(d.quantidade);
    lblCaixa->setText(d.caixa);
    lblPesoBruto->setText(d.pesoBruto);
    lblTara->setText(d.tara);
    lblPesoLiquido->setText(d.pesoLiquido);
    lblUsuario->setText(d.usuario);
    lblEtiqueta->setText(d.etiqueta);
}

// Also used when a rack is refused at OK. The details then stay on screen, but OK remains disabled
// until a later look-up succeeds.
void TF_PesagemDesossaDetalheEstorno::recusa(const QString &texto, int tamanho)
{
    if (somErro)
        somErro();
    forms::ExibeMensagem(texto, tamanho);
    SpeedButton2->setEnabled(false);
}

void TF_PesagemDesossaDetalheEstorno::fechaPorta()
{
    // Closing stores the port's settings in PORT.INI of the working folder.
    devices::fecharPorta(ComPort3);
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton2Click()
{
    // Guards calls that do not come from a click on the button, which a disabled button would have
    // blocked.
    if (!SpeedButton2->isEnabled())
        return;
    if (etiqueta_gancheira.isEmpty()) {
        // The flag must be set before done, which keeps the record for mrOk and clears it for
        // other results.
        m_etiqueta.ConfimadoEstorno = true;
        done(forms::mrOk);
        return;
    }
    // A rack goes whole: every box's record, or none when one was not weighed on the order.
    QList<TEtiqueta> caixas;
    // The records of the whole rack are gathered before the callback runs, so a refusal for one
    // box reverses none of them and leaves the dialog open.
    try {
        caixas = m_busca.etiquetasDaGancheira(etiqueta_gancheira);
    } catch (const ReversalRefused &e) {
        recusa(e.texto(), kFonteRecusaDialogo);
        return;
    }
    if (estornaGancheira)
        estornaGancheira(caixas);
    // The boxes were already handed over, so the record is emptied to keep the station from taking
    // a single label as well.
    LimparEtiqueta(m_etiqueta);
    done(forms::mrOk);
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton1Click()
{
    done(forms::mrCancel);
}

void TF_PesagemDesossaDetalheEstorno::done(int resultado)
{
    // However the dialog closes, the port's settings are kept; only OK leaves a confirmation.
    fechaPorta();
    if (resultado != forms::mrOk)
        LimparEtiqueta(m_etiqueta);
    forms::TFilter5::done(resultado);
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton3Click()
{
    // F8 calls this method directly, so a station without a serial reader is stopped here.
    if (!SpeedButton3->isVisible())
        return;
    // The port is closed while its settings are edited, and reopened below even when the set-up is
    // cancelled.
    fechaPorta();
    labelreading::ReaderPortDialog dialogo(*ComPort3, this);
    if (dialogo.exec() == QDialog::Accepted)
        dialogo.aplica();
    // As when the dialog shows: only a port that exists is opened, a failure is not told.
    if (devices::portaSerialExiste(ComPort3->port())) {
        try {
            // This opens with the settings now held by the port component, not with those in
            // parametroPeriferico as FormShow does.
            ComDataPacket3->setComPort(ComPort3);
            ComPort3->open();
            ComPort3->clearBuffer(true, true);
        } catch (const devices::ComPortError &) {
        }
    }
    edtEtiqueta->setFocus(Qt::OtherFocusReason);
}

bool TF_PesagemDesossaDetalheEstorno::FormKeyPress(QWidget *alvo, QKeyEvent *tecla)
{
    if (tecla->modifiers() == Qt::NoModifier) {
        if (tecla->key() == Qt::Key_F5) {
            // F5 counts as handled even while OK is disabled, so it does not go on to the base
            // form.
            if (SpeedButton2->isEnabled())
                SpeedButton2->click();
            return true;
        }
        if (tecla->key() == Qt::Key_F4) {
            SpeedButton1->click();
            return true;
        }
        if (tecla->key() == Qt::Key_F8) {
            SpeedButton3Click();
            return true;
        }
    }
    return forms::TFilter5::FormKeyPress(alvo, tecla);
}

} // namespace weighing::reversals

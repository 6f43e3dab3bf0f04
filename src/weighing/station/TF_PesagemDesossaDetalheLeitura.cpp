// Raw-material label reading at the station: the readers (serial reader 1, the keyboard-type
// reader typing into the label field, the typed box, the label dialog) all lead to
// DataPacketLeitorPacket, which holds the station while the code is checked; the lot list of
// btnOp, the serial reader's port set-up, the hook's piece counter and the continuation after
// an accepted label.
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include <QCoreApplication>

#include "devices/ComDataPacket.h"
#include "devices/ComPort.h"
#include "devices/Rotinas.h"
#include "forms/FieldExit.h"
#include "forms/FormParts.h"
#include "forms/MessageBoxes.h"
#include "forms/TF_Mensagem.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "shared/Guard.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/labelreading/LabelCode.h"
#include "weighing/labelreading/LabelMessages.h"
#include "weighing/labelreading/LabelReader.h"
#include "weighing/labelreading/LabelStatements.h"
#include "weighing/labelreading/ReaderPortDialog.h"
#include "weighing/labelreading/TF_PesagemDesossaLeituraEtiqueta.h"
#include "weighing/station/StationLabelPort.h"
#include "weighing/station/StationRules.h"

#include <QCheckBox>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace weighing {

using namespace station;
using shared::connectGuarded;

namespace {

// Translated where it is shown (tr at the busy check).
const char kCaminhoLeitura[] =
    QT_TRANSLATE_NOOP("weighing::TF_PesagemDesossaDetalhe", "a leitura de etiqueta");

// The reader's packet without the start and stop strings it is framed with.
QString semMoldura(QString pacote, const QString &inicio, const QString &fim)
{
    if (!inicio.isEmpty() && pacote.startsWith(inicio))
        pacote.remove(0, inicio.size());
    if (!fim.isEmpty() && pacote.endsWith(fim))
        pacote.chop(fim.size());
    return pacote;
}

} // namespace

void TF_PesagemDesossaDetalhe::criaLeitura()
{
    ComPortLeitor = new devices::ComPort(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    DataPacketLeitor = new devices::ComDataPacket(this);
    DataPacketLeitor->setObjectName(QStringLiteral("DataPacketLeitor"));
    m_portaLeitura = std::make_unique<StationLabelPort>(*this);
    leitura = std::make_unique<labelreading::LabelReader>(m_db, estado, *m_portaLeitura);

    connectGuarded(
        DataPacketLeitor, &devices::ComDataPacket::packet, this,
        [this](const QString &pacote) { DataPacketLeitorPacket(DataPacketLeitor, pacote); });
    connectGuarded(ComPortLeitor, &devices::ComPort::afterOpen, this,
                   [this] { ComPortLeitorAfterOpen(); });
    connectGuarded(btnOp, &QToolButton::clicked, this, [this] { btnOpClick(); });
    connectGuarded(btnLeitor, &QToolButton::clicked, this, [this] { btnLeitorClick(); });
    connectGuarded(SpinGancheira, &QSpinBox::valueChanged, this,
                   [this](int valor) { SpinGancheiraChange(valor); });
    new forms::FieldExit(Edit6, [this] { Edit6Exit(); });
}

void TF_PesagemDesossaDetalhe::DataPacketLeitorPacket(QObject *Sender, const QString &Str)
{
    // A code that arrives while another path holds the station is refused, never queued.
    const StationBusy::Scope vez = ocupacao.enter(tr(kCaminhoLeitura));
    if (!vez) {
        mostraOcupada();
        if (Sender != DataPacketLeitor && !m_lendoEtiqueta) {
            Edit6->clear();
            Edit6->setEnabled(true);
        }
        return;
    }
    QString codigo = Str;
    if (Sender && Sender == DataPacketLeitor)
        codigo = semMoldura(Str, DataPacketLeitor->startString(), DataPacketLeitor->stopString());
    // While the code is checked the serial reader drops null characters; what it sent
    // meanwhile is discarded afterwards.
    const bool serial = balanca->parametroPeriferico.TipoLeitor == u"S" &&
                        ComPortLeitor->connected() && !labelreading::aparado(codigo).isEmpty();
    struct Leitura
    {
        TF_PesagemDesossaDetalhe *e;
        bool serial;
        ~Leitura()
        {
            e->m_lendoEtiqueta = false;
            if (serial && e->ComPortLeitor->connected()) {
                e->ComPortLeitor->clearBuffer(true, false);
                e->ComPortLeitor->setDiscardNull(false);
            }
        }
    } fim{this, serial};
    m_lendoEtiqueta = true;
    if (serial)
        ComPortLeitor->setDiscardNull(true);
    leitura->DataPacketLeitorPacket(codigo);
}

void TF_PesagemDesossaDetalhe::LerCodigoBarraAcumulado(const QString &StringLida)
{
    DataPacketLeitorPacket(nullptr, StringLida);
}

// The keyboard-type reader types the code into the label field and leaves it.
void TF_PesagemDesossaDetalhe::Edit6Exit()
{
    // The read under way moves the focus itself.
    if (m_lendoEtiqueta)
        return;
    const QString texto = Edit6->text();
    // A code left in the field is taken: the field waits until it is read.
    if (!texto.trimmed().isEmpty())
        Edit6->setEnabled(false);
    if (CheckBox2->isChecked() && modoComLeitor(estado.formaEntrada) && leitorTeclado()) {
        estado.leitor_usb = false;
        estado.erroUSB = false;
    }
    if (!texto.trimmed().isEmpty())
        DataPacketLeitorPacket(nullptr, texto);
    if (estado.erroUSB) {
        Edit6->clear();
        estado.CodBarra.clear();
        Edit6->setEnabled(true);
    }
    if (estado.leitor_usb || estado.erroUSB) {
        CheckBox2->setChecked(true);
        CheckBox2Click();
    }
    if (!Edit6->text().trimmed().isEmpty() && ValidarProcedencia()) {
        Edit6->clear();
        shared::Abort();
    }
}

bool TF_PesagemDesossaDetalhe::ValidarProcedencia()
{
    return leitura->ValidarProcedencia();
}

void TF_PesagemDesossaDetalhe::digitaCodigoBarras()
{
    QInputDialog caixa(this);
    caixa.setObjectName(QStringLiteral("InputBoxCodigoBarras"));
    caixa.setWindowTitle(tr("Entrada da Desossa - Código de Barras"));
    caixa.setLabelText(tr("Código de Barras:"));
    caixa.setInputMode(QInputDialog::TextInput);
    if (caixa.exec() != QDialog::Accepted)
        return;
    const QString codigo = caixa.textValue().trimmed();
    if (!codigo.isEmpty())
        DataPacketLeitorPacket(nullptr, codigo);
}

void TF_PesagemDesossaDetalhe::ComPortLeitorAfterOpen()
{
    ComPortLeitor->clearBuffer(true, true);
}

// "&Leitor": the serial reader's port settings, kept in PORT.INI.
void TF_PesagemDesossaDetalhe::btnLeitorClick()
{
    if (balanca->parametroPeriferico.TipoLeitor != u"S")
        return;
    if (ComPortLeitor->connected())
        ComPortLeitor->close();
    labelreading::ReaderPortDialog dialogo(*ComPortLeitor, this);
    if (dialogo.exec() == QDialog::Accepted)
        dialogo.aplica();
    devices::gravarConfiguracaoPorta(*ComPortLeitor, QString(),
                                     QLatin1String(devices::kArquivoPortas));
    try {
        DataPacketLeitor->setComPort(ComPortLeitor);
        ComPortLeitor->open();
        ComPortLeitor->clearBuffer(true, true);
    } catch (const devices::ComPortError &e) {
        forms::showError(this, devices::mensagemPortaInexistente(ComPortLeitor->port()) + u'\r' +
                                   QString::fromUtf8(e.what()));
    }
}

// The open lots of the product in the field, by plan table or reception: the one chosen is read
// as its grouped-lot label.
void TF_PesagemDesossaDetalhe::btnOpClick()
{
    const QString produto = Edit3->text().trimmed();
    bool numero = false;
    const qint64 codigo = produto.toLongLong(&numero);
    if (produto.isEmpty() || !numero) {
        forms::showWarning(this, labelreading::kMsgInformeProdutoLotes);
        return;
    }
    Edit6->setFocus(Qt::OtherFocusReason);
    forms::TF_PesquisaGlobal5 proprio(this);
    forms::TF_PesquisaGlobal5 *dialogo =
        forms::F_PesquisaGlobal5 ? forms::F_PesquisaGlobal5 : &proprio;
    dialogo->setDatabase(&m_db);
    dialogo->setParametro(QStringLiteral("CODIGO_PRODUTO"), codigo);
    const QVariant etiqueta = dialogo->Open(labelreading::sql::lotesPorProduto(), 4, 1, 1,
                                            forms::pgWordSearch, QStringLiteral("OP/RP"));
    if (etiqueta.isNull())
        return;
    Edit6->setEnabled(true);
    Edit6->setText(etiqueta.toString());
    Edit6Exit();
}

// The hook's piece counter while its labels are read: never below the labels already read.
void TF_PesagemDesossaDetalhe::SpinGancheiraChange(int valor)
{
    if (!F_LeituraEtiqueta)
        return;
    labelreading::LabelList &lista = F_LeituraEtiqueta->qEtq;
    if (valor < lista.count()) {
        if (CheckBox2->isChecked() && modoComLeitor(estado.formaEntrada) && leitorTeclado())
            estado.erroUSB = true;
        forms::ExibeMensagem(
            tr("Existem %1 Etiquetas da Rastreabilidade lidas!\rA quantidade mínima deve ser %1!")
                .arg(lista.count()),
            25);
        const QSignalBlocker quieto(SpinGancheira);
        SpinGancheira->setValue(lista.qtd_registros);
    } else {
        lista.qtd_registros = valor;
    }
    F_LeituraEtiqueta->AtualizaResumoEtiquetas();
    if (lista.count() == SpinGancheira->value())
        ContinuarAposLeitura();
}

// The raw material is accepted: the weighing opens on the scale, or (hook rack) confirms.
void TF_PesagemDesossaDetalhe::ContinuarAposLeitura()
{
    if (estado.versaoControleEstoque == 2)
        pnlMensagem->show();
    if (F_LeituraEtiqueta)
        F_LeituraEtiqueta->hide();
    const int forma = estado.formaEntrada;
    if (forma == LeitorBalanca && !ChkPesagemManual->isChecked()) {
        m_portaLeitura->Edit3Exit();
        m_portaLeitura->abrePesagem();
    } else if (forma == LeitorBalanca) {
        Edit2->setFocus(Qt::OtherFocusReason);
        estado.Nova_Pesagem = true;
    } else if (estado.lendo_gancheira) {
        m_portaLeitura->confirma();
    }
}

void TF_PesagemDesossaDetalhe::mostraPainelEtiqueta()
{
    if (modoComLeitor(estado.formaEntrada))
        Panel_Etiqueta->show();
    else if (estado.versaoControleEstoque != 2)
        Panel_Etiqueta->hide();
}

bool TF_PesagemDesossaDetalhe::pecasEtiquetadas(int pecas) const
{
    return estado.formaEntrada == LeitorBalanca && pecas > 1 && F_LeituraEtiqueta;
}

} // namespace weighing

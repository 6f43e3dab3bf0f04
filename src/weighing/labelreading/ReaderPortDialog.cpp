/*
 * Shows the settings of one serial port in a form and writes them back only on request. The
 * constructor fills the fields from the port, OK and Cancel merely end the dialog, and aplica
 * copies the fields into the port. The caller therefore runs aplica after an accepted dialog,
 * while both the dialog and the port still exist.
 */
#include "weighing/labelreading/ReaderPortDialog.h"

#include "devices/ComPort.h"
#include "devices/Rotinas.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include <algorithm>

namespace weighing::labelreading {

ReaderPortDialog::ReaderPortDialog(devices::ComPort &porta, QWidget *parent)
    : QDialog(parent), m_porta(porta)
{
    setObjectName(QStringLiteral("ReaderPortDialog"));
    setWindowTitle(tr("Leitor"));
    auto *f = new QFormLayout(this);
    m_nome = new QComboBox(this);
    m_nome->setObjectName(QStringLiteral("cmbPorta"));
    m_nome->setEditable(true);
    m_nome->addItems(devices::portasSeriaisDoSistema());
    // The box is editable, so a configured port that the system does not list at the moment still
    // shows here and is kept by aplica.
    m_nome->setCurrentText(porta.port());
    f->addRow(tr("Porta"), m_nome);
    m_taxa = new QComboBox(this);
    m_taxa->setObjectName(QStringLiteral("cmbTaxa"));
    for (int t : {2400, 4800, 9600, 14400, 19200, 38400})
        m_taxa->addItem(QString::number(t), t);
    // findData gives -1 for a speed outside the list and max turns that into 0, the first entry:
    // 9600 selects index 2, while 115200 would show 2400.
    m_taxa->setCurrentIndex(std::max(0, m_taxa->findData(porta.baudRate())));
    f->addRow(tr("Bits por segundo"), m_taxa);
    m_dados = new QSpinBox(this);
    m_dados->setRange(5, 8);
    m_dados->setValue(porta.dataBits());
    f->addRow(tr("Bits de dados"), m_dados);
    m_paridade = new QComboBox(this);
    m_paridade->addItems({tr("Nenhuma"), tr("Ímpar"), tr("Par"), tr("Marca"), tr("Espaço")});
    // The list position is the enum value, here and in aplica, so the items must keep the order of
    // ComPort::Parity. Stop bits and flow control work the same way.
    m_paridade->setCurrentIndex(int(porta.parity()));
    f->addRow(tr("Paridade"), m_paridade);
    m_parada = new QComboBox(this);
    m_parada->addItems({QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("2")});
    m_parada->setCurrentIndex(int(porta.stopBits()));
    f->addRow(tr("Bits de parada"), m_parada);
    m_fluxo = new QComboBox(this);
    m_fluxo->addItems({tr("Nenhum"), tr("Hardware"), tr("Software")});
    m_fluxo->setCurrentIndex(int(porta.flowControl()));
    f->addRow(tr("Controle de fluxo"), m_fluxo);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    f->addRow(botoes);
}

void ReaderPortDialog::aplica()
{
    m_porta.setPort(m_nome->currentText().trimmed());
    m_porta.setBaudRate(m_taxa->currentData().toInt());
    m_porta.setDataBits(m_dados->value());
    m_porta.setParity(devices::ComPort::Parity(m_paridade->currentIndex()));
    m_porta.setStopBits(devices::ComPort::StopBits(m_parada->currentIndex()));
    m_porta.setFlowControl(devices::ComPort::FlowControl(m_fluxo->currentIndex()));
}

} // namespace weighing::labelreading

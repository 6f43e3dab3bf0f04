#pragma once
// The serial reader's port settings (port, speed, framing, flow control), as the reader's set-up
// dialog edits them: the station's "&Leitor" and the reversal dialog's "<F8> Configurar".

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace devices {
class ComPort;
}

namespace weighing::labelreading {

class ReaderPortDialog : public QDialog
{
    Q_OBJECT
public:
    ReaderPortDialog(devices::ComPort &porta, QWidget *parent);

    // Writes the chosen settings into the port (closed meanwhile by the caller).
    void aplica();

private:
    devices::ComPort &m_porta;
    QComboBox *m_nome, *m_taxa, *m_paridade, *m_parada, *m_fluxo;
    QSpinBox *m_dados;
};

} // namespace weighing::labelreading

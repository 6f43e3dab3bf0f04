#pragma once
// A standard message at a chosen font size, with an optional alarm (MostraMensagemPadrao).

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace forms {

class AlarmPlayer;

class TF_MensagemPadrao : public QDialog
{
    Q_OBJECT
public:
    explicit TF_MensagemPadrao(QWidget *parent = nullptr);

    QFrame *pnlMsg;
    QLabel *lblMsg;
    QPushButton *btnOk;  // default button: mrOk
    QPushButton *btnSim; // mrYes
    QPushButton *btnNao; // mrNo
    AlarmPlayer *PlayerErro;
    bool DisparaSomErro = false;

    void SomErro();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// The trimmed text at the given font size with only "Ok", modal; the alarm when disparaSomErro.
void MostraMensagemPadrao(const QString &texto, int tamanhoFonte, bool disparaSomErro);

} // namespace forms

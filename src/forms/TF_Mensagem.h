#pragma once
// The station's large message box: the message in big red letters on Panel1 with "&Ok <F5>"
// or "&Sim"/"&Não", or a word-wrapped text with its own OK button (ExibeMensagem). It stays on
// top and sounds the alarm when shown.

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace forms {

class AlarmPlayer;
class TPanel;

class TF_Mensagem : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Mensagem(QWidget *parent = nullptr);

    TPanel *Panel1;
    QLabel *Label1;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label9;
    QLabel *Label11;
    QToolButton *SpeedButton2; // "&Sim": OK
    QToolButton *SpeedButton1; // "&Ok <F5>": OK
    QToolButton *SpeedButton3; // "&Não": Cancel
    AlarmPlayer *PlayerErro;
    QWidget *pnlMsgLinhas;
    QLabel *lblPnlMsg;
    QToolButton *btnOkMsg;
    QMenu *PopupMenu1;
    QAction *Nao1; // hidden, bound to Esc: Esc does nothing
    bool montagem_pallet = false;

    // The station's pattern: the message as Panel1's caption at the given size, then the
    // wanted buttons ("&Ok <F5>" alone, or "&Sim" and "&Não").
    void setMensagem(const QString &texto, int tamanhoFonte);
    void mostraOk();
    void mostraSimNao();

    void SomErro();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void btnOkMsgClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// The module's reference to the window ExibeMensagem shows.
extern TF_Mensagem *F_Mensagem;

// The word-wrapped message at the given font size, modal, closed by "&Ok <F5>" or F5.
void ExibeMensagem(const QString &texto, int tamanhoFonte);

} // namespace forms

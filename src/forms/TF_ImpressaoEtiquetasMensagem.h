#pragma once
// The wide question window of the label and reversal dialogs, answered "&Sim" (resultado 6),
// "&Não" or Esc (7) or "&OK" (1). Its dialog creates it once and reuses it.

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace forms {

class AlarmPlayer;
class TPanel;

class TF_ImpressaoEtiquetasMensagem : public QDialog
{
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget *parent = nullptr);

    TPanel *Panel1;
    QLabel *Label1;
    QToolButton *SpeedButton2; // "&Sim"
    QToolButton *SpeedButton3; // "&Não"
    QToolButton *SpeedButton1; // "&OK"
    AlarmPlayer *PlayerErro;
    QMenu *PopupMenu1;
    QAction *Nao1; // hidden, bound to Esc: answers No
    int resultado = 0;
    bool montagem_pallet = false;

    void SomErro();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace forms

#pragma once
// The two small dialogs where the operator picks the label printer's port: the station's
// (kept in PORT.INI as an INI key) and the graphics upload screen's (one "[PORTA]" line in
// PORTAGRF.INI, a file of its own).

#include "forms/TF_Global_Form5.h"

class QComboBox;
class QGroupBox;
class QToolButton;

namespace labels {

class TF_PesagemQuarteioImpressora : public forms::TF_Single_Form5
{
    Q_OBJECT
public:
    // pasta: the folder of PORT.INI (the program's current directory by default).
    explicit TF_PesagemQuarteioImpressora(QWidget *parent = nullptr, const QString &pasta = {});

    QGroupBox *GroupBox1;
    QComboBox *ComboBox1;

    void FormCreate();
    void FormClose();
    // The station, when shown: the first item again, then its PORTIMPRESSORA.INI choice.
    void lerPortaDaTela(const QString &tela);
    // The port text the station prints to, trimmed.
    QString porta() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_pasta;
};

class TF_PortaImpressao : public forms::TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_PortaImpressao(QWidget *parent = nullptr, const QString &pasta = {});

    QGroupBox *GroupBox1;
    QComboBox *ComboBox1;
    QToolButton *B_OK;

    void B_OKClick();

protected:
    void FormShow() override;

private:
    QString m_pasta;
};

inline const char *const kMsgPortaNaoSelecionada = "A porta de impressão não foi selecionada!";

} // namespace labels

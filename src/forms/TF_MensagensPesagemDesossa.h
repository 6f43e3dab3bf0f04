#pragma once
// The weight-release message: the station refuses a weight unless a supervisor releases it.
// "&Continuar" asks for the release login; "Cancela&r" (or closing) leaves the weight refused.

#include "forms/TF_Global_Form5.h"

#include <functional>
#include <optional>

class QLabel;
class QToolButton;

namespace forms {

class AlarmPlayer;

// The designed layout: the message and its two buttons; the tool strip is hidden and Esc does
// nothing.
class TCF_MensagensPesagemDesossa : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TCF_MensagensPesagemDesossa(QWidget *parent = nullptr);

    QLabel *Label1;
    QToolButton *B_Continuar;
    QToolButton *B_Cancelar;
    AlarmPlayer *PlayerErro;

    void Sair1Click() override;
    void SomErro();
};

class TF_MensagensPesagemDesossa : public TCF_MensagensPesagemDesossa
{
    Q_OBJECT
public:
    // The supervisor's release login (TF_LoginLiberacaoPesagemDesossa), shown modally and
    // owned by `janela`: the login of the supervisor who released the weight, or nothing (the
    // login itself tells the supervisor why).
    using LoginLiberacao = std::function<std::optional<QString>(QWidget *janela)>;

    explicit TF_MensagensPesagemDesossa(QWidget *parent = nullptr);

    // True when the weight was not released; the station reads it after the window closes.
    bool Cancelou = false;
    // The station's approval log (GravaLog): written on release, with the login of the
    // supervisor who released, and on cancel, with an empty one.
    std::function<void(const QString &liberadoPor)> GravaLog;

    // The release login is installed by the module's release-login screen. Until then
    // "&Continuar" is answered like a refused login: the window stays open.
    static void setLoginLiberacao(LoginLiberacao login);
    static bool temLoginLiberacao();

    void B_ContinuarClick();
    void B_CancelarClick();

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::optional<QString> executaLoginLiberacao();
};

} // namespace forms

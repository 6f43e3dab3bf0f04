#pragma once
// The alarm of the message windows: a wave file played when it exists and audio works, the
// system beep otherwise. Nothing the player does can fail the window that sounds it.

#include "forms/ShippedSounds.h"

#include <QObject>
#include <QString>

class QSoundEffect;

namespace forms {

// The error sound's file: the one set here when given, else the module setting "som_erro"
// (PESAGEMDESOSSA_SOM_ERRO), else "C:\Work\Erro.wav" when the station has it, else the shipped one.
QString arquivoSomErro();
// An empty path goes back to the environment variable or the default.
void setArquivoSomErro(const QString &path);

class AlarmPlayer : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { None, File, Beep };

    explicit AlarmPlayer(QObject *parent = nullptr);

    // Plays `path` (by default the error sound) or beeps.
    Outcome play(const QString &path = {});
    Outcome lastOutcome() const { return m_last; }

signals:
    void played(forms::AlarmPlayer::Outcome outcome);

private:
    void beep();

    QSoundEffect *m_effect = nullptr;
    Outcome m_last = Outcome::None;
};

} // namespace forms

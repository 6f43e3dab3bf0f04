/*
 * Chooses a sound file and plays it, falling back to the system beep when the file, the audio
 * output or the playback fails. The chosen path is shared by all players of the process under a
 * mutex, while each player keeps its own effect and last outcome.
 */
#include "forms/AlarmPlayer.h"
#include "shared/ModuleSettings.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMutex>
#include <QSoundEffect>
#include <QUrl>

namespace forms {
namespace {

QMutex settingLock;

QString &setting()
{
    static QString path;
    return path;
}

} // namespace

QString arquivoSomErro()
{
    {
        QMutexLocker lock(&settingLock);
        if (!setting().isEmpty())
            return setting();
    }
    // Reached with the mutex already released, so the settings lookup never runs under it.
    const QString configurado = shared::moduleSetting(QStringLiteral("som_erro")).toString();
    if (!configurado.isEmpty())
        return configurado;
    const QString fixo = QStringLiteral("C:\\Work\\Erro.wav");
    return QFileInfo(fixo).isFile() ? fixo : QString::fromLatin1(somErroEmbutido);
}

void setArquivoSomErro(const QString &path)
{
    QMutexLocker lock(&settingLock);
    setting() = path;
}

AlarmPlayer::AlarmPlayer(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("PlayerErro"));
}

void AlarmPlayer::beep()
{
    QApplication::beep();
    m_last = Outcome::Beep;
}

AlarmPlayer::Outcome AlarmPlayer::play(const QString &path)
{
    const QString arquivo = path.isEmpty() ? arquivoSomErro() : path;
    try {
        if (!QFileInfo(arquivo).isFile() || QMediaDevices::defaultAudioOutput().isNull()) {
            beep();
        } else {
            // Created at the first playable sound and then reused, so the status handler is
            // connected only once.
            if (!m_effect) {
                m_effect = new QSoundEffect(this);
                // A file the audio system cannot play still gives the beep.
                connect(m_effect, &QSoundEffect::statusChanged, this, [this] {
                    if (m_effect->status() == QSoundEffect::Error) {
                        // Loading may fail after play has returned File; listeners then get a
                        // second signal, with Beep.
                        beep();
                        emit played(m_last);
                    }
                });
            }
            // A shipped sound lives in the module's resources, which the player reads as qrc:.
            m_effect->setSource(arquivo.startsWith(QLatin1Char(':'))
                                    ? QUrl(QStringLiteral("qrc") + arquivo)
                                    : QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath()));
            m_effect->play();
            m_last = Outcome::File;
        }
    } catch (...) {
        beep();
    }
    emit played(m_last);
    return m_last;
}

} // namespace forms

#include "forms/AlarmPlayer.h"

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
    const QString ambiente = qEnvironmentVariable("PESAGEMDESOSSA_SOM_ERRO");
    return ambiente.isEmpty() ? QStringLiteral("C:\\Work\\Erro.wav") : ambiente;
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
            if (!m_effect) {
                m_effect = new QSoundEffect(this);
                // A file the audio system cannot play still gives the beep.
                connect(m_effect, &QSoundEffect::statusChanged, this, [this] {
                    if (m_effect->status() == QSoundEffect::Error) {
                        beep();
                        emit played(m_last);
                    }
                });
            }
            m_effect->setSource(QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath()));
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

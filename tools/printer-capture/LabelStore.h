#pragma once
// The captured labels as files label-0001.txt, label-0002.txt... in one folder: numbers go on
// from the highest one there, and an existing file is never overwritten.

#include <QByteArray>
#include <QString>

namespace printercapture {

class LabelStore
{
public:
    explicit LabelStore(const QString &folder);

    // Creates the folder; false with errorString() when it cannot.
    bool open();
    // Writes the label under the next free number; its path, or empty with errorString().
    QString write(const QByteArray &label);
    QString folder() const { return m_folder; }
    QString errorString() const { return m_error; }
    static QString fileName(int number);

private:
    QString m_folder;
    int m_last = 0;
    QString m_error;
};

} // namespace printercapture

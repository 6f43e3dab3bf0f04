#pragma once
// Sending the checked graphics files to the label printer, one after another: each file's text
// goes to the port unchanged and is logged; a file that fails is marked "Falhou" and the next
// one is tried. A file counts as sent together with its history row: the row is written, the
// file sent, and the row committed, so a failed file leaves no row.

#include <QString>
#include <functional>
#include <stdexcept>

namespace db {
class DataSet;
class Database;
} // namespace db

namespace labels::graphics {

// Raised by a printer route when the port cannot be opened at all.
class PortaNaoAberta : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct EnvioGrf
{
    // The file's text to the port, unchanged; raises PortaNaoAberta or std::runtime_error with
    // the operator's message.
    std::function<void(const QString &porta, const QString &texto)> enviar;
    // The error box of a port that cannot take graphics, shown for every checked file.
    std::function<void(const QString &mensagem)> portaInvalida;
    // One line of the upload log.
    std::function<void(const QString &linha)> registra;
};

// Sends the checked rows of the files (Q_GrfItem) to the port, in order; a sent file is
// unchecked and its STATUS "Enviado com sucesso!", a failed one "Falhou". estacao names the
// station in the history. Returns the number of failures.
int enviaArquivos(db::Database &db, db::DataSet &arquivos, const QString &porta,
                  const QString &estacao, const EnvioGrf &envio);

// The port that cannot receive graphics, and its message: "Porta inválida! (GENERIC)".
inline const char *const kPortaSemGraficos = "GENERIC";
QString mensagemPortaInvalida(const QString &porta);

} // namespace labels::graphics

#pragma once
// The label dialog's look-ups without widgets: a code read or typed is a hook rack ("G"), a
// carcass piece's traceability label ("R", its side letter read as the digit its weighing keeps)
// or a box label cut by the company's barcode layout. Each finds the order's weighing of it (a
// consumed lot counts: the weighing consumed it), or says why not. A box that hangs on a rack is
// refused: a rack is reversed by its own label, whole.

#include "db/Database.h"
#include "weighing/reversals/ReversalLabel.h"

#include <QList>
#include <QString>

namespace weighing::reversals {

// What the dialog shows of a label or rack found; weights "0.000", quantity "0000".
struct LabelDetails
{
    QString produto; // code " - " description
    QString lote;
    QString data; // production or rack creation date, "dd/MM/yyyy"
    QString quantidade;
    QString caixa;
    QString pesoBruto, tara, pesoLiquido;
    QString usuario;
    QString etiqueta;
};

struct LookupResult
{
    enum class Kind {
        Ignored,    // no barcode layout for its length, and no rack label: not a label
        Incomplete, // the box number is shorter than its layout asks: ended without a message
        Refused,    // `mensagem` at `tamanho`, with the error sound
        Label,      // `etiqueta` filled from the order's weighing of the label
        Rack,       // `gancheira` found
    };
    Kind tipo = Kind::Ignored;
    QString mensagem;
    int tamanho = 0;
    TEtiqueta etiqueta;
    QString gancheira;
    LabelDetails detalhes;
};

inline const QString kMsgEtiquetaNaoEncontrada =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Etiqueta não Encontrada !"));
inline const QString kMsgGancheiraNaoEncontradaNaPesagem = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "Etiqueta de Gancheira não encontrada nessa Pesagem !"));
inline constexpr int kFonteRecusaDialogo = 27;
// "A Etiqueta lida pertence à Gancheira <rack>." CR "Para estornar informe a etiqueta da
// Gancheira!"
QString msgCaixaDeGancheira(const QString &gancheira);

class ReversalLookup
{
public:
    // The order the weighings belong to, the company whose layouts cut box labels, and the
    // login shown as the user.
    ReversalLookup(db::Database &db, qint64 codigoEmpresa, qint64 idOrdemProducao, QString usuario);

    LookupResult procura(const QString &codigo);
    // OK on a rack: a confirmed record for every box of the rack. ReversalRefused with
    // kMsgGancheiraNaoEncontradaNaPesagem when a box has no weighing on the order: then none is
    // reversed.
    QList<TEtiqueta> etiquetasDaGancheira(const QString &gancheira);

private:
    LookupResult porEtiqueta(const QString &tipo, const QString &etiqueta);
    LookupResult porGancheira(const QString &gancheira);
    LookupResult porCaixa(const QString &codigo);

    db::Database &m_db;
    qint64 m_codigoEmpresa;
    qint64 m_idOrdemProducao;
    QString m_usuario;
};

} // namespace weighing::reversals

/*
 * Writes rows of the tag registry, where a tag is identified by company and rfid. liberarTagRfid
 * clears a known tag or inserts a new one, while cadastrarTagRfid only inserts and never touches
 * an existing row. Both name a new tag "TAG" plus its key, drawn from the same sequence, and both
 * need a unique index on (codigo_empresa, rfid), without which PostgreSQL rejects the ON CONFLICT
 * clause.
 */
#include "devices/RfidTags.h"

#include "db/Query.h"
#include "shared/SharedRoutines.h"

namespace devices {

// For a known tag the UPDATE returns its id, livre is not empty, and the SELECT yields no row to
// insert. For an unknown tag livre is empty, so one row with a fresh key is inserted. The UPDATE
// runs in full however little of livre is read.
void liberarTagRfid(db::Database &db, const QString &tag, double codigoEmpresa)
{
    // One statement: the known tag is freed; an unknown one is registered (its links are empty
    // anyway). Two stations that meet the same new tag both go on: the second insert finds the
    // first one's row and does nothing.
    db::Query libera(
        db, QStringList{QStringLiteral("WITH livre AS ("),
                        QStringLiteral("  UPDATE kolva_pcp.tag_rfid"),
                        QStringLiteral("  SET id_registro_abate = null,"),
                        QStringLiteral("      banda = null,"),
                        QStringLiteral("      id_carcaca_pesagem = null,"),
                        QStringLiteral("      id_lote_entrada = null"),
                        QStringLiteral("  WHERE rfid = :TagAtual"),
                        QStringLiteral("  AND codigo_empresa = :codigo_empresa"),
                        QStringLiteral("  RETURNING id_tag_rfid)"),
                        QStringLiteral("INSERT INTO kolva_pcp.tag_rfid"),
                        QStringLiteral("  (id_tag_rfid, codigo_empresa, rfid, identificacao,"),
                        QStringLiteral("   usuario, data_operacao)"),
                        QStringLiteral("SELECT k.id, :codigo_empresa, :TagAtual, 'TAG' || k.id,"),
                        QStringLiteral("   current_user, clock_timestamp()::date"),
                        QStringLiteral("FROM (SELECT nextval('kolva_pcp.sq_tag_rfid') AS id"),
                        QStringLiteral("      WHERE NOT EXISTS (SELECT 1 FROM livre)) k"),
                        QStringLiteral("ON CONFLICT (codigo_empresa, rfid) DO NOTHING")});
    libera.setParam(QStringLiteral("TagAtual"), tag);
    libera.setParam(QStringLiteral("codigo_empresa"), codigoEmpresa);
    libera.execSql();
}

void cadastrarTagRfid(db::Database &db, const QString &tag, double codigoEmpresa)
{
    // The key is drawn before the insert because identificacao is built from it. When the tag
    // already exists, the drawn number stays unused and leaves a gap.
    const qint64 chave =
        qint64(shared::ProximoSequencial(db, QStringLiteral("kolva_pcp.sq_tag_rfid")));
    db::Query insere(
        db, QStringList{QStringLiteral("INSERT INTO kolva_pcp.tag_rfid"),
                        QStringLiteral("  (id_tag_rfid, codigo_empresa, rfid, identificacao,"),
                        QStringLiteral("   usuario, data_operacao)"),
                        QStringLiteral("VALUES (:id_tag_rfid, :codigo_empresa, :rfid,"),
                        QStringLiteral("   :identificacao, current_user, clock_timestamp()::date)"),
                        QStringLiteral("ON CONFLICT (codigo_empresa, rfid) DO NOTHING")});
    insere.setParam(QStringLiteral("id_tag_rfid"), chave);
    insere.setParam(QStringLiteral("codigo_empresa"), codigoEmpresa);
    insere.setParam(QStringLiteral("rfid"), tag);
    // Key 42 gives "TAG42", the same form the SQL of liberarTagRfid builds.
    insere.setParam(QStringLiteral("identificacao"),
                    QStringLiteral("TAG") + QString::number(chave));
    insere.execSql();
}

} // namespace devices

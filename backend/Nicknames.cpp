/*
 * Reserves a name by looking up who holds its case-folded key and then writing the new row, both
 * in the caller's transaction.
 */
#include "backend/Nicknames.h"

#include "base/NicknameRules.h"

namespace backend {

int Nicknames::Reserve(SqlTransaction& tx, int instance, const std::string& uid,
                       const std::string& name) {
  if (!base::NicknameRules::IsAcceptable(name)) return kNotAllowed;
  std::string key = base::NicknameRules::UniquenessKey(name);
  std::vector<SqlRow> holder =
      tx.Query("SELECT uid FROM nicknames WHERE instance = ? AND name_key = ?", {instance, key});
  if (!holder.empty() && holder[0][0].text() != uid) return kTaken;
  // The user's old row goes first. Changing Bob to BOB gives the same key, so the insert would
  // otherwise meet the user's own row.
  Release(tx, instance, uid);
  tx.Execute("INSERT INTO nicknames(instance, name_key, name, uid) VALUES(?, ?, ?, ?)",
             {instance, key, name, uid});
  return kFree;
}

void Nicknames::Release(SqlTransaction& tx, int instance, const std::string& uid) {
  tx.Execute("DELETE FROM nicknames WHERE instance = ? AND uid = ?", {instance, uid});
}

void Nicknames::Erase(SqlTransaction& tx, const std::string& uid) {
  tx.Execute("DELETE FROM nicknames WHERE uid = ?", {uid});
}

}  // namespace backend

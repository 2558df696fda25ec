#pragma once
// The service's side of a member's profile: get-gsm (the member's mobile number, which may
// differ from the phone the visit lists carry) and the member's visit-form page, whose address
// is signed with the member-page salt.

#include <QByteArray>
#include <QString>

class StandInService;
class ServiceDatabase;

class MemberContactActions {
public:
    static bool install(StandInService &service);
    // The page for a visit id and token; nothing when the token is not the id's signature.
    [[nodiscard]] static QByteArray visitFormPage(ServiceDatabase &db, const QString &salt, const QString &id,
                                                  const QString &token, bool *refused);
};

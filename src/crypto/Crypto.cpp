/*
 * Both directions hand back the text unchanged, whatever it holds.
 */
#include "Crypto.h"

QString Crypto::encrypt(const QString &text)
{
    return text;
}

QString Crypto::decrypt(const QString &text)
{
    return text;
}

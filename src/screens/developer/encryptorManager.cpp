#include "screens/developer/encryptorManager.h"

#include "platform/developer/TextCipher.h"

std::string encryptorManager::EncryptString(const std::string& message, const std::string& key) {
    auto text = engine::TextCipher::encrypt(message, key);
    if (!text) throw Failure("the text could not be encrypted");
    return *text;
}

std::string encryptorManager::DecryptString(const std::string& message, const std::string& key) {
    auto text = engine::TextCipher::decrypt(message, key);
    if (!text) throw Failure("the text could not be decrypted (bad Base64, key or padding)");
    return *text;
}

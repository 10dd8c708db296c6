/*
 * Keeps a player's local stores and one remembered password in plain members that a test can fill
 * or read directly. Stores outlive a game if the object is copied into the next one.
 */
#pragma once

#include "platform/Credentials.h"
#include "platform/LocalStores.h"

#include <map>

namespace outland::test {

/// Local stores that last as long as the object.
class MemoryStores : public LocalStores {
public:
    QCborMap load(StoreSpace space, const QString& name) override {
        const auto store = contents.find({space, name});
        return store == contents.end() ? QCborMap() : store->second;
    }

    // While `isFull` is set, a flush reports failure and leaves the earlier content as it was.
    bool flush(StoreSpace space, const QString& name, const QCborMap& content) override {
        if (!isFull)
            contents[{space, name}] = content;
        return !isFull;
    }

    std::map<std::pair<StoreSpace, QString>, QCborMap> contents;
    bool isFull = false;
};

/// A keychain that answers at once.
class FakeCredentials : public Credentials {
public:
    // `done` runs before `recall` returns, so callers must be ready for it.
    void recall(const QString& name, QObject*, std::function<void(const QString&)> done) override {
        done(name == playerName ? password : QString());
    }
    void remember(const QString& name, const QString& secret) override {
        playerName = name;
        password = secret;
    }
    void forget() override { remember({}, {}); }

    QString playerName;
    QString password;
};

} // namespace outland::test

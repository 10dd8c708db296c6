/*
 * Keeps a count of open connections and an allowance of password hashes for each address, and a
 * timer drops idle entries.
 */
#include "service/server/AddressGuard.h"

#include <QHostAddress>

namespace outland {
namespace {

constexpr double kMemorySeconds = 600;
constexpr int kNetworkPrefixBytes = 8;

bool isExempt(const QString& address) {
    return QHostAddress(address).isLoopback();
}

} // namespace

QString accountableAddress(const QHostAddress& address) {
    bool isIPv4 = false;
    address.toIPv4Address(&isIPv4);
    if (isIPv4 || address.isLoopback())
        return address.toString();
    Q_IPV6ADDR network = address.toIPv6Address();
    // Clears the last 8 of 16 bytes, so all hosts of one /64 yield the same text and share one
    // entry.
    std::fill(network.c + kNetworkPrefixBytes, std::end(network.c), 0);
    return QHostAddress(network).toString();
}

AddressGuard::AddressGuard(Timeline& realTime) : realTime_(realTime), schedule_(realTime) {
    schedule_.every(kMemorySeconds, [this] {
        // An entry with open connections must stay, or their release would count below zero. At
        // one hash a second a burst of 50 is back long before 600 s, so forgetting grants nothing
        // extra.
        uses_.removeIf(
            [this](auto use) { return use->connections == 0 && use->lastHashed + kMemorySeconds < realTime_.now(); });
    });
}

bool AddressGuard::admitsConnection(const QString& address) {
    Use& use = uses_[address];
    if (use.connections >= kMaxConnections && !isExempt(address))
        return false;
    ++use.connections;
    return true;
}

void AddressGuard::releaseConnection(const QString& address) {
    --uses_[address].connections;
}

bool AddressGuard::admitsHash(const QString& address) {
    Use& use = uses_[address];
    use.lastHashed = realTime_.now();
    return isExempt(address) || use.hashes.spend(1, kHashesPerSecond, realTime_.now());
}

} // namespace outland

// IFirstPurchaseTrack: what the promotion chain and the hub's offer buttons need of the
// first-purchase reward track, which lives in its own feature: whether its offer was taken,
// whether a reward of its track can be collected now, and opening its dialog. Start-up installs
// the track's implementation on PromoServices; without one the chain skips the track.
#pragma once

class IFirstPurchaseTrack {
public:
    virtual ~IFirstPurchaseTrack() = default;
    // The track's offer (SamsaraPack) was taken.
    virtual bool IsBuyFirstIAP() const = 0;
    // Taken, and the track still has rewards to give.
    virtual bool HasBoughtButNotFinished() const = 0;
    // A reward of the track can be collected now.
    virtual bool CanCollectNow() const = 0;
    // Opens the track's dialog over the hub.
    virtual void ShowDialog() = 0;
};

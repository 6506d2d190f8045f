#include "services/ads/ads_manager.h"

void AdsManager::ShowBannerBg(Vexlo::Data::AdUnitSize, Vexlo::Data::AdUnitPosition) {}
void AdsManager::HideBannerBg() {}

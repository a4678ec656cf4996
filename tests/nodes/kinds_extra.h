#pragma once
// The kinds added beside the clusterings (filled in as they come).
template <class Map>
void addExtraKinds(Map&)
{
}

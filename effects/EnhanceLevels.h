#pragma once

// The three stages of the image enhancer and their amounts.
struct EnhanceLevels
{
    int toneLevel1 = 0;   // highlight curve; 0 skips it
    int toneLevel2 = 0;   // shadow curve; 0 skips it
    int dehazeLevel = 0;  // 1 or less skips haze removal; above 1 sets the haze radius

    bool isEmpty() const { return toneLevel1 == 0 && toneLevel2 == 0 && dehazeLevel == 0; }
};

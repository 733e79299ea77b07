"""The shipped values of the remote switches. A switch with no row reads as 0 or empty.

VRN_DSP_DISABLED and the DEVICE_TIER_ and TESTLAB_ keys are read only when they have no row: never list them here.
"""

VALUES = {
    # Variants of the core game.
    "AB_BALANCE": 1,  # 2: the relaxed prices
    "AB_DRAW": 1,  # 0: workers are hired in the office, 1: drawn staff, 2: the staff room
    "AB_UPGRADE": 0,  # 1: the other layout of the upgrade panels
    "AB_SPEEDUP": 0,  # 1: the player's speed cannot be upgraded
    "AB_ARROW": 0,  # colour of the guide arrow
    "AB_TABLEAD": 0,  # 1: the facilities marked "ad" are built for a rewarded ad, and not for money
    "AB_SEGWAY": 0,
    "AB_SPD_OFS": 0,  # seconds added between two speed boost objects
    "AB_SKIN_UI": 2,  # 0: the skin shop; 1: the skin room, with the worn outfit's bonuses; 2: every owned one's
    "AB_NOADS": 0,  # 1: the no-ads product is hidden
    "AUTO_GQ": 0,  # 1: picture quality follows the frame rate
    "GPU_TIER_A": "",

    # Interstitials and banners.
    "IS_ON": 1,
    "IS_START_LV": 0,
    "IS_INTERVAL": 240,  # seconds
    "IS_N_SECSHOW": "900;3",  # in 900 seconds, at most 3 more
    "IS_ITV_A_ON": 1,  # a rewarded ad puts off the next interstitial...
    "IS_ITV_A": 120,  # ...by these seconds
    "IS_LIMIT_MB": 180,
    "DISWP_G_ID": 1,
    "DISWP_P_A": 1,  # 1: an interstitial is announced and rewarded
    "AB_ISPOPUP": 0,
    "AB_FIRST_IS": 0,
    "AB_BANNER": 0,  # 1: the banner stays for owners of no-ads
    "AOA_ENABLE": 0,  # anything else opens each start with an ad
    "PD_ON": 0,  # 1: an ad on returning to the game...
    "PD_INTERVAL": 90,  # ...after these seconds away
    "ANZU_ON_A": 0,
    "AD_OPTIMIZER_ENABLED": 0,
    "AD_OPTIMIZER_AOS_REWARD": "local-rewarded-1;local-rewarded-2",  # no id may stand twice
    "AD_OPTIMIZER_AOS_INTER": "local-interstitial-1;local-interstitial-2",
    "AD_OPTIMIZER_RETRY_COUNT": "",  # these three hold for all units but a list's first; empty is the default
    "AD_OPTIMIZER_RETRY_ATTEMPT_START": "",
    "AD_OPTIMIZER_RETRY_ATTEMPT_MAX": "",

    # The update notice: least version, least version for ads, store address, forced or not, exempt device.
    "AO_MV": "",
    "ADS_NR": "",
    "USPATH_A": "",
    "MVF_ON": 0,
    "IB_ID": "",

    # Sales challenge.
    "AB_SC_ACT": 1,
    "AB_SC_MIN": 29,  # least and most rivals
    "AB_SC_MAX": 49,
    "AB_SC_G_U": 5,  # seconds between updates of the rivals
    "AB_SC_G_S": 8,  # percent that each further group of rivals scores less
    "AB_SC_RATE": 20,  # percent of their pace that rivals keep while the game is closed
    "AB_SC_SAVE": 30,  # seconds between saves
    "AB_SC_R_TH": 4,  # the first rank that shares its reward with others
    "AB_SC_BUFF": 600,  # seconds that the score boost lasts; must be above 0

    # Prize wheel. Times are minutes.
    "AB_RL_ACT": 1,
    "AB_RL_G_ID": 1,
    "AB_RL_TC": 6,  # tables on the first stage that open it
    "AB_RL_TIME": 60,
    "AB_RL_MAX": 3,
    "AB_RL_RV": 5,

    # Delivery track.
    "AB_DV_ACT": 1,
    "AB_DV_TC": 8,
    "AB_DV_ON": 2880,
    "AB_DV_OFF": 1440,
    "AB_DV_PRD1": 200,

    # Rolling offer.
    "AB_RO_ACT": 1,
    "AB_RO_ON": 2880,
    "AB_RO_OFF": 90,

    # The winter season: days before and after the holiday, and its music.
    "AB_SEASON": 0,
    "AB_SE_S_D": 14,
    "AB_SE_E_D": 7,
    "AB_SE_BGM": 0,

    # Real-prize event and social rewards.
    "RE_USE": 1,
    "RE_MV": "1.1.0",
    "RB_TC": 500,
    # The partner's event server, its development twin, the geolocation service, the partner app's gift-card link
    # (host, token and brand) and the game's share link. The event stays off while the server's address is empty.
    "RE_HOST": "",
    "RE_HOST_DEV": "",
    "RE_GEO_HOST": "",
    "RE_GIFT_HOST": "",
    "RE_GIFT_TOKEN": "",
    "RE_GIFT_BRAND": "",
    "RE_SHARE": "",
    "SNS_A_ON": 1,
}

TABLES = {"RemoteConfig": [{"key": key, "value": str(value)} for key, value in VALUES.items()]}

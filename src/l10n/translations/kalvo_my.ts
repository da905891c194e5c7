<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="my">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>အများသုံးစွဲနိုင်မှု</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ထည့်ရန်</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>စကားစု ထည့်ရန်</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ကတ်</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ဖိုင်တွဲ</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>အာရုံစိုက်စေရန်</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>တစ်ဆိတ်လောက်!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ဘုတ် ဖလှယ်ခြင်း (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>အရောင်</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>အညွှန်းစာ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ပြောမည့်စာသား</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>မလုပ်တော့</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>သင်္ကေတ ရွေးရန်</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>စာကြောင်း ရှင်းရန်</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ဖော်ပြချက်</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ဖိုင်တွဲ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>အရေးကြီး</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>ပစ္စည်း</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>လူ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>နေရာ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>မေးခွန်း</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>နှုတ်ဆက်စကား</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>လုပ်ဆောင်ချက်</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ဖန်တီးရန်</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ဖျက်ရန်</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>နောက်ဆုံးစကားလုံး ဖျက်ရန်</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>လမ်းညွှန်</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>အမြဲတမ်း အခမဲ့</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ယခု ကူညီပံ့ပိုးရန်</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ခလုတ် ပြင်ရန်</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ပြင်ဆင်မုဒ်</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN ထည့်ပါ</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ပြင်ဆင်မုဒ်မှ ထွက်ရန်</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ပရိုဖိုင် ထုတ်ယူပြီးပါပြီ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ပရိုဖိုင် ထုတ်ယူရန်</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ဓာတ်ပုံများထဲမှ</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>အကြီးပြရန်</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ပင်မ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ခလုတ် ဝှက်ရန်</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>ဝှက်ထားသော ခလုတ်များသည် နေရာမပြောင်းသဖြင့် ဘာမှ မရွေ့ပါ။</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ပရိုဖိုင် ထည့်သွင်းပြီးပါပြီ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ထည့်သွင်း၍ မရပါ</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ပရိုဖိုင် ထည့်သွင်းရန်</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>ပြောချင်တာကို ရိုက်ပါ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>ကီးဘုတ်</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ဤစက်တွင် ဤဘာသာစကားအတွက် အသံ မရှိပါ။ စနစ်ဆက်တင်များတွင် ထည့်သွင်းနိုင်ပါသည်။</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ဘာသာစကား ရှာရန်</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>မီနူးများကို အင်္ဂလိပ်လို ပြပါမည်၊ ကတ်များကို ဘာသာပြန်ထားပါသည်။</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ပရိုဖိုင်အသစ်</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ဘုတ် ထုတ်ယူရန် (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ဘုတ် ထုတ်ယူပြီးပါပြီ</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ဘုတ် ထည့်သွင်းရန် (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ဘုတ်ကို ပရိုဖိုင်အသစ်အဖြစ် ထည့်သွင်းပြီးပါပြီ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>အိုကေ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. သင်္ကေတများကို တို့ပါ – အသံထွက်ပြောပြီး အပေါ်တွင် စုထားပေးပါမည်။
2. စာကြောင်းဘားကို တို့လျှင် စာကြောင်းတစ်ခုလုံးကို ပြောပါမည်။
3. ပြင်ဆင်မုဒ် (သော့ပုံ၊ PIN 7096): ခလုတ်ပြောင်းရန်၊ ဓာတ်ပုံထည့်ရန်၊ ပရိုဖိုင်စီမံရန်။
4. အားလုံးကို အင်တာနက်မလိုဘဲ သုံးနိုင်သည် – ကလောက်ဒ် စင့်ခ်မှာ မဖြစ်မနေ မဟုတ်ပါ။

Kalvo AAC သည် အမြဲတမ်း အခမဲ့ ဖြစ်ပါသည်။</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>စကားပြောကြစို့!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC မှ ကြိုဆိုပါသည်</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ဖိုင်တွဲ ဖွင့်ရန်</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>နောက်စာမျက်နှာ</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>ယခင်စာမျက်နှာ</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>တွက်ပေးပါ: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>လူကြီးများအတွက်</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>စကားစု မရှိသေးပါ။ မကြာခဏ သုံးသော စာကြောင်းများကို ထည့်ပါ – တစ်ချက်တို့ရုံဖြင့် ပြောပေးပါမည်။</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ကျွန်ုပ်၏ စကားစုများ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ပြင်ဆင်မုဒ်ကို မတော်တဆ ပြောင်းလဲခြင်းမှ ကာကွယ်ပေးသည်</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ပရိုဖိုင်အမည်</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ပရိုဖိုင်များ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>သင်္ကေတ ဖယ်ရန်</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>သိမ်းရန်</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>သင်္ကေတ ရှာရန်</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ဆက်တင်များ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ထိထားရမည့်အချိန်</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>အသံဖြင့် အချက်ပြမှု</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ရုပ်ဖျက်မုဒ် (ကျွန်ုပ်၏ စကားလုံးများမှ မသင်ယူပါ)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ဘာသာစကား</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>အသံအနိမ့်အမြင့်</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>စကင်ဖတ်နှုန်း</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ခလုတ်ဖြင့် စကင်ဖတ်ခြင်း</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>အတန်းများကို တစ်ခုပြီးတစ်ခု မီးမောင်းထိုးပြပါမည်။ Space = နောက်တစ်ခု၊ Enter = ရွေးရန်။ ပြင်ပခလုတ်များသည် ဤကီးများကဲ့သို့ လုပ်ဆောင်သည်။</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>သင်္ကေတအောက်တွင် အညွှန်းစာ ပြရန်</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>စကားလုံးတိုင်း ချက်ချင်းပြောရန်</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>စကားပြောနှုန်း</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>အသံ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>မျှဝေကုဒ်</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ပြန်ပြရန်</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>စာကြောင်း ပြောရန်</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>စင့်ခ် ပြီးပါပြီ</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>အီးမေးလ်</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>စင့်ခ် မအောင်မြင်ပါ</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>စကားဝှက်</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>အရန်ကူးထားမှုများ ရယူရန်</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ဤပရိုဖိုင်ကို အပ်လုဒ်လုပ်ရန်</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} ဖြင့် ဝင်ထားသည်</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>လက်မှတ်ထိုးဝင်ရန်</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>လက်မှတ်ထိုးထွက်ရန်</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>အကောင့် ဖွင့်ရန်</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ကလောက်ဒ် စင့်ခ် (ရွေးချယ်နိုင်)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ဘာ ထည့်ချင်လဲ။</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN မှားနေသည်</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>ပရိုဖိုင် ဖျက်ရန်</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>“{name}” ပရိုဖိုင်ကို ၎င်း၏ ဘုတ်နှင့် စကားစုများနှင့်အတူ ဖျက်မလား။ ၎င်း၏ အရန်ကူးထားမှု တစ်ခုကို သိမ်းထားပါမည်။</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>ပရိုဖိုင်အသစ်အဖြစ်</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>ဖိုင်ထဲတွင် “{name}” ပါပြီး ၎င်းသည် ဤနေရာတွင် ရှိပြီးသား ဖြစ်သည်။ ပရိုဖိုင်အသစ်အဖြစ် ထည့်သွင်းမလား၊ သို့မဟုတ် ရှိပြီးသားကို ၎င်းဖြင့် အစားထိုးမလား။ ရှိပြီးသားကို အရင်ဆုံး အရန်ကူးထားပါမည်။</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>ဤပရိုဖိုင် ရှိပြီးသားပါ</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>အစားထိုးရန်</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>နောက်ဆုံးပရိုဖိုင်ကို ဖျက်၍ မရပါ။</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>ပရိုဖိုင် ဖျက်ပြီးပါပြီ</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>ပရိုဖိုင်အမည် ပြောင်းရန်</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>ပြန်ယူရန်</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” ကို {time} က အရန်ကူးထားမှုဖြင့် အစားထိုးမလား။ လက်ရှိအခြေအနေကို အရင်ဆုံး အရန်ကူးထားမည်ဖြစ်၍ မူလအတိုင်း ပြန်ထားနိုင်ပါသည်။</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>အရန်ကူးထားမှု ပြန်ယူပြီးပါပြီ</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>ပြန်ယူ၍ မရပါ</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>ခလုတ်များ: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>အရန်ကူးထားမှုများ</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>အရန်ကူးထားမှု မရှိသေးပါ။ ပြောင်းလဲမှုတိုင်းပြီးနောက် မကြာမီ တစ်ခု ပြုလုပ်ပါသည်။</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>ခလုတ် “{name}” ကို ဖျက်မလား။ နောက်ပြန်ဖြင့် ပြန်ရနိုင်သည်။</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>စာမျက်နှာ “{name}” နှင့် ၎င်းပေါ်ရှိ အားလုံးကိုပါ ဖျက်ရန်</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>ပြောင်းလဲမှုကို သိမ်း၍မရပါ။ ဘုတ်သည် ယခင်အတိုင်းဖြစ်သည်။</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>နောက်ပြန်</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>ပြန်လုပ်</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>ဤစာမျက်နှာတွင် လွတ်နေသောအကွက် မရှိပါ။ ဘာမှ မကူးထည့်ရပါ။</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>စာမျက်နှာသို့ ရွှေ့ရန်…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN ပြောင်းရန်</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>လက်ရှိ PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN အသစ်</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN အသစ် ထပ်မံ</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN အသစ်တွင် ဂဏန်း ၄ လုံးမှ ၈ လုံးအထိ ပါသည်။</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>PIN အသစ် နှစ်ခု မတူပါ။</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN ပြောင်းပြီးပါပြီ။</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN မှားသည်မှာ များလွန်းသည်။ {seconds} စက္ကန့်အကြာတွင် ထပ်စမ်းပါ။</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>ပြင်ဆင်မုဒ် {seconds} စက္ကန့်အတွင်း ပြီးဆုံးမည်</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>ပြင်ဆင်မုဒ်တွင် ဆက်နေရန်</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>ဇယားကွက် အရွယ်အစား</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>အတန်းများ</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>ကော်လံများ</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>ဖွင့်မည့် စာမျက်နှာ</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>စာမျက်နှာ အသစ်</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>စာမျက်နှာ အမည်</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>နားထောင်ရန်</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>ဖိုင်တွဲသည် ၎င်းရှိနေသော စာမျက်နှာကို မဖွင့်နိုင်ပါ။</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>ထိုစာမျက်နှာ မရှိတော့ပါ။</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>ဤခလုတ်က စာမျက်နှာ “{name}” ကို မဖွင့်တော့သည့်အခါ ထိုနေရာသို့ အခြားဘာမျှ မရောက်စေတော့ပါ။</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>ပြောသူ၏ လိင်</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>မသတ်မှတ်ရသေး</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>အမျိုးသမီး</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>အမျိုးသား</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” ကို ပရိုဖိုင်အသစ်အဖြစ် ထည့်သွင်းမလား။</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>ဘုတ်ကို ပုံနှိပ်ရန်</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>စာမျက်နှာအားလုံး</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>ပြထားသော စာမျက်နှာ</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>စက္ကူ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>အကွက်များ မျက်နှာပြင်အတိုင်း</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>စာမျက်နှာတစ်ခုစီကို စာရွက်တစ်ရွက်ပေါ်</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}၊ စာရွက် {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>ဘုတ်ကို PDF အဖြစ် သိမ်းပြီးပါပြီ</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>ဘုတ်ကို ပုံနှိပ်၍ မရပါ</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>အသုံးပြုမှု အစီရင်ခံစာ</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>၇ ရက်</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>၃၀ ရက်</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>အားလုံး</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>အသုံးအများဆုံး စကားလုံးများ</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>တစ်ရက်လျှင် စကားလုံး</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>ပင်မစာမျက်နှာမှ: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>တစ်ခါမှ မသုံးရသေးသော ဘုတ်စကားလုံးများ</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV ထုတ်ရန်</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>မှတ်တမ်း ရှင်းရန်</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>ဤပရိုဖိုင်၏ အသုံးပြုမှုမှတ်တမ်းကို ရှင်းမလား။ ပြန်ပြင်၍ မရပါ။</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>အသုံးပြုမှုမှတ်တမ်း ရှင်းပြီးပါပြီ</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>လျှို့ဝှက်မုဒ် ဖွင့်ထားသည်- စကားလုံးများကို မှတ်တမ်းမတင်ပါ။</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>ဤကာလတွင် စကားလုံး မရှိပါ။</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>မကြာသေးမီက မက်ဆေ့ချ်များ</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>စကားစုအဖြစ် သိမ်းရန်</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>သင်၏ စကားစုများထဲ သိမ်းပြီးပါပြီ</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>စကားစု ပြင်ရန်</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>အပေါ်သို့ ရွှေ့ရန်</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>အောက်သို့ ရွှေ့ရန်</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>နောက်သို့</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>စကင်ဖတ်သည့် အစီအစဉ်</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>အတန်းများ ပြီးမှ အရာများ</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>တစ်ကြိမ်လျှင် တစ်ခု</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>ရွေးပြီးနောက် ခေတ္တရပ်</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>ခလုတ်ကို ပထမဆုံးနှိပ်သည့်အခါ စကင်ဖတ်ခြင်း စတင်ပါ</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>ညွှန်ပြကို ရပ်ထား၍ ရွေးခြင်း</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>ပိတ်</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>ထင်ရှားစွာမြင်ရသော အသားပေး</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>ဤဘာသာစကားကို ကွန်ပျူတာ ကီးဘုတ်နှင့် ၎င်း၏ ထည့်သွင်းနည်းဖြင့် ရိုက်ပါသည်။</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>နေရာလွတ်</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>နောက်ပြန်ဖျက်</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Cloud ဆာဗာ…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>ပရောဂျက်လိပ်စာ</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>အများသုံးသော့</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Cloud ဆာဗာ မသတ်မှတ်ရသေးပါ။</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>လိပ်စာသည် https:// ဖြင့် စရမည် (http:// ကို ဤကွန်ပျူတာအတွက်သာ)။</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>ဆာဗာက မတုံ့ပြန်ပါ။</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>ဤသည်မှာ Kalvo အတွက် cloud ဆာဗာ မဟုတ်ပါ၊ သို့မဟုတ် သော့ မှားနေသည်။</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>ကုဒ်ဖြင့် ဖွင့်ရန်…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>မျှဝေကုဒ်တွင် စာလုံးနှင့် ဂဏန်း ၈ လုံး ပါသည်။</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>ဤကုဒ်ပါသော အရန်ကူးထားမှု မရှိပါ။</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>မျှဝေကုဒ် အသစ်</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>အရန်ကူးထားမှု “{name}” ကို cloud မှ ဖျက်မလား။ ၎င်း၏ မျှဝေကုဒ် အလုပ်မလုပ်တော့ပါ။</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>အားလုံး</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>အမျိုးအစား</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>စာလုံးခလုတ်များ၏ အစီအစဉ်</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>အက္ခရာစဉ်အတိုင်း</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>အသုံးအများဆုံးကို ဦးစွာ</translation>
    </message>
</context>
</TS>

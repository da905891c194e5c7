<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hy">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Մատչելիություն</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ավելացնել</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ավելացնել արտահայտություն</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Քարտ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Թղթապանակ</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Ուշադրություն գրավել</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Ներեցե՛ք</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Տախտակների փոխանակում (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Գույն</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Պիտակ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Արտասանվող տեքստ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Ընտրել նշան</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Մաքրել նախադասությունը</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Նկարագրություն</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Թղթապանակ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Կարևոր</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Առարկա</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Մարդիկ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Դիրք</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Հարց</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Շփում</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Գործողություն</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Ստեղծել</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Ջնջել</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Ջնջել վերջին բառը</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Փաստաթղթեր</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Միշտ անվճար</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>աջակցել հիմա</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Խմբագրել կոճակը</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Խմբագրման ռեժիմ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Մուտքագրեք PIN-ը</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Դուրս գալ խմբագրման ռեժիմից</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Պրոֆիլն արտահանվեց</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Արտահանել պրոֆիլը</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Պատկերասրահից</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Ցույց տալ մեծ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Գլխավոր էջ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Թաքցնել կոճակը</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Թաքցված կոճակները մնում են իրենց տեղում, ոչինչ չի տեղաշարժվում։</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Պրոֆիլը ներմուծվեց</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Ներմուծումը ձախողվեց</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Ներմուծել պրոֆիլ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Գրեք ձեր հաղորդագրությունը…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Ստեղնաշար</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Այս սարքում այս լեզվի համար ձայն չկա։ Կարող եք այն տեղադրել համակարգի կարգավորումներում։</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Որոնել լեզու</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Ընտրացանկերն անգլերեն են, քարտերը՝ թարգմանված։</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Նոր պրոֆիլ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Արտահանել տախտակը (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Տախտակն արտահանվեց</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Ներմուծել տախտակ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Տախտակը ներմուծվեց որպես նոր պրոֆիլ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Հպեք նշաններին – դրանք արտասանվում և հավաքվում են վերևում։
2. Հպեք նախադասության տողին՝ ամբողջ նախադասությունն արտասանելու համար։
3. Խմբագրման ռեժիմում (կողպեքի պատկերակ, PIN 7096) կարող եք փոխել կոճակները, ավելացնել լուսանկարներ և կառավարել պրոֆիլները։
4. Ամեն ինչ աշխատում է առանց ինտերնետի – ամպային համաժամեցումը պարտադիր չէ։

Kalvo AAC-ն միշտ անվճար է։</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Եկե՛ք զրուցենք</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Բարի գալուստ Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Բացել թղթապանակը</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Հաջորդ էջ</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Նախորդ էջ</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Խնդրում ենք հաշվել {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Մեծահասակների համար</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Դեռ արտահայտություններ չկան։ Ավելացրեք հաճախ օգտագործվող նախադասությունները — մեկ հպումով դրանք կարտասանվեն։</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Իմ արտահայտությունները</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Պաշտպանում է խմբագրման ռեժիմը պատահական փոփոխություններից</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Պրոֆիլի անուն</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Պրոֆիլներ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Հեռացնել նշանը</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Պահել</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Որոնել նշաններ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Կարգավորումներ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Հպման տևողություն</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ձայնային հուշումներ</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ինկոգնիտո (չսովորել իմ բառերից)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Լեզու</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ձայնի տոն</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Սկանավորման արագություն</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Սկանավորում արտաքին կոճակով</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Տողերը հերթով ընդգծվում են։ Բացատ = հաջորդը, Enter = ընտրել։ Արտաքին կոճակներն աշխատում են այս ստեղների պես։</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Ցույց տալ պիտակները նշանների տակ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Անմիջապես արտասանել յուրաքանչյուր բառ</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Խոսքի արագություն</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ձայն</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Կիսվելու կոդ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Կրկին ցույց տալ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Արտասանել նախադասությունը</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Համաժամեցումն ավարտվեց</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Էլ. փոստ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Համաժամեցումը ձախողվեց</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Գաղտնաբառ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Ներբեռնել պատճենները</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Վերբեռնել այս պրոֆիլը</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Մուտք եք գործել որպես {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Մուտք գործել</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Դուրս գալ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Ստեղծել հաշիվ</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Ամպային համաժամեցում (ըստ ցանկության)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ի՞նչ եք ուզում ավելացնել</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Սխալ PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Ջնջել պրոֆիլը</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Ջնջե՞լ «{name}» պրոֆիլը՝ իր տախտակով և արտահայտություններով։ Դրա պատճենը կպահպանվի։</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Որպես նոր պրոֆիլ</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Ֆայլում «{name}» պրոֆիլն է, որն արդեն կա այստեղ։ Ներմուծե՞լ այն որպես նոր պրոֆիլ, թե՞ դրանով փոխարինել առկա պրոֆիլը։ Առկա պրոֆիլը նախ կպահպանվի որպես պատճեն։</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Այս պրոֆիլն արդեն կա այստեղ</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Փոխարինել</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Վերջին պրոֆիլը հնարավոր չէ ջնջել։</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Պրոֆիլը ջնջվեց</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Վերանվանել պրոֆիլը</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Վերականգնել</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Փոխարինե՞լ «{name}» պրոֆիլը {time} պահին արված պատճենով։ Ընթացիկ վիճակը նախ կպահպանվի որպես պատճեն, այնպես որ սա հնարավոր կլինի հետարկել։</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Պատճենը վերականգնվեց</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Վերականգնումը ձախողվեց</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Կոճակներ՝ {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Պատճեններ</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Պատճեններ դեռ չկան։ Յուրաքանչյուր փոփոխությունից կարճ ժամանակ անց մեկը ստեղծվում է։</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Ջնջե՞լ «{name}» կոճակը։ Հետարկումը այն կվերադարձնի։</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Ջնջել նաև «{name}» էջը և դրա վրա եղած ամեն ինչ</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Փոփոխությունը չհաջողվեց պահել։ Վահանակը մնացել է նույնը։</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Հետարկել</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Կրկնել</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Այս էջում ազատ վանդակ չկա։ Ոչինչ չի տեղադրվել։</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Տեղափոխել էջ…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Փոխել PIN-ը</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Ընթացիկ PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Նոր PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Նոր PIN-ը կրկին</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Նոր PIN-ն ունի 4-ից 8 թվանշան։</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Երկու նոր PIN-երը նույնը չեն։</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN-ը փոխվեց։</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Չափազանց շատ սխալ PIN։ Կրկին փորձեք {seconds} վ հետո։</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Խմբագրման ռեժիմը կավարտվի {seconds} վ հետո</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Մնալ խմբագրման ռեժիմում</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Ցանցի չափը</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Տողեր</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Սյունակներ</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Բացում է էջը</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Նոր էջ</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Էջի անունը</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Լսել</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Թղթապանակը չի կարող բացել այն էջը, որի վրա գտնվում է։</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Այդ էջն այլևս գոյություն չունի։</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Երբ այս կոճակն այլևս չբացի «{name}» էջը, ոչինչ այնտեղ չի տանի։</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Խոսողի սեռը</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Նշված չէ</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Իգական</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Արական</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Ներմուծե՞լ «{name}»-ը որպես նոր պրոֆիլ։</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Տպել տախտակը</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Բոլոր էջերը</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Ցուցադրվող էջը</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Թուղթ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Վանդակները՝ ինչպես էկրանին</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Յուրաքանչյուր էջ մեկ թերթի վրա</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, թերթ {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Տախտակը պահվեց որպես PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Չհաջողվեց տպել տախտակը</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Օգտագործման հաշվետվություն</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 օր</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 օր</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Բոլորը</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Ամենաշատ օգտագործված բառերը</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Բառեր օրական</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Գլխավոր էջից՝ {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Տախտակի երբեք չօգտագործված բառերը</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Արտահանել CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Մաքրել մատյանը</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Մաքրե՞լ այս պրոֆիլի օգտագործման մատյանը։ Սա հնարավոր չէ հետարկել։</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Օգտագործման մատյանը մաքրվեց</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Ինկոգնիտո ռեժիմը միացված է․ բառերը չեն գրանցվում։</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Այս ժամանակահատվածում բառեր չկան։</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Վերջին հաղորդագրությունները</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Պահել որպես արտահայտություն</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Պահվեց ձեր արտահայտություններում</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Խմբագրել արտահայտությունը</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Տեղափոխել վեր</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Տեղափոխել վար</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Հետ</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Սկանավորման հերթականություն</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Նախ տողեր, հետո տարրեր</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Մեկ-մեկ տարր</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Դադար ընտրությունից հետո</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Սկսել սկանավորումը անջատիչի առաջին սեղմումով</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Ընտրություն ցուցիչը պահելով</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Անջատված</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Լավ տեսանելի ընդգծում</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Այս լեզուն գրվում է համակարգչի ստեղնաշարով և դրա ներածման եղանակով։</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Բացատ</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Ջնջել</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Ամպային սերվեր…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Նախագծի հասցե</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Հանրային բանալի</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Ամպային սերվեր կարգավորված չէ։</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Հասցեն պետք է սկսվի https://-ով (http://՝ միայն այս համակարգչի համար)։</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Սերվերը չի պատասխանում։</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Սա Kalvo-ի ամպային սերվեր չէ, կամ բանալին սխալ է։</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Բացել կոդով…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Կիսվելու կոդն ունի 8 տառ և թվանշան։</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Այս կոդով պատճեն չկա։</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Կիսվելու նոր կոդ</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Ջնջե՞լ «{name}» պատճենը ամպից։ Նրա կիսվելու կոդն այլևս չի աշխատի։</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Բոլորը</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Կատեգորիա</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Տառերի ստեղների հերթականությունը</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Այբբենական</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Ամենահաճախ օգտագործվողները սկզբում</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hak">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>輔助使用</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>新增常用句</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>卡片</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>喊人注意</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>失禮！</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>溝通板交換（Open Board Format）</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>愛唸个文字</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>揀符號</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>清除句子</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>重要</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>東西</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>人物</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>社交</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>刪除最尾一隻詞</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>說明文件</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>永遠免費</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>這下支持</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>編輯按鈕</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>編輯模式</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>輸入 PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>離開編輯模式</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>個人檔案已經匯出</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>匯出個人檔案</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>從相簿揀</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>放大顯示</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>主頁</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>隱藏按鈕</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>藏起來个按鈕會保留位所，其他个毋會振動。</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>個人檔案已經匯入</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>匯入失敗</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>匯入個人檔案</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>打你想愛講个話…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>這台設備無這種語言个語音。你做得在系統設定裡肚安裝。</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>搜尋語言</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>選單係英文，卡片有翻譯。</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>新增個人檔案</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>匯出溝通板 (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>溝通板已經匯出</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>匯入溝通板 (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>溝通板已經匯入做新个個人檔案</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. 按符號，就會唸出來，還會排在頂高。
2. 按句子列，就會唸出整句話。
3. 編輯模式（鎖頭圖示，PIN 7096）：改按鈕、加相片、管理個人檔案。
4. 無網路乜做得用，雲端同步係選擇性个。

Kalvo AAC 永遠免費。</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>大家來講話！</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>歡迎使用 Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>打開資料夾</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>下一頁</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>上一頁</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>請算看啊：{a} × {b} = ？</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>大人專用</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>還吂有常用句。加入你常透用个句子，按一下就會唸出來。</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>我个常用句</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>保護編輯模式，避免無細義改著</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>個人檔案名稱</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>個人檔案</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>移除符號</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>搜尋符號</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>按等个時間</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>聲音提示</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>無痕模式（莫從我个話學）</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>音調</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>掃描速度</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>開關掃描</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>一行一行輪等反白。空白鍵 = 下一隻，Enter 鍵 = 選擇。外接開關个作用摎這兩隻鍵共樣。</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>在符號下背顯示標籤</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>每隻詞馬上唸出來</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>講話速度</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>分享碼</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>重新顯示</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>唸句子</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>同步完成</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>同步失敗</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>下載雲端備份</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>上傳這份個人檔案</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>已經登入：{email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>建立帳號</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>雲端同步（選擇性）</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>你想愛加麼个？</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN 毋著</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>刪除個人檔案</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>愛刪除個人檔案「{name}」，連佢个溝通板同常用句共下無？會留一份備份。</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>做新个個人檔案</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>檔案裡肚係「{name}」，這份這位已經有了。愛匯入做新个個人檔案，還係用佢取代原來該份？原來該份會先存一份備份。</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>這份個人檔案這位已經有了</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>最尾一份個人檔案毋做得刪除。</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>個人檔案已經刪除</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>改個人檔案名稱</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>愛用{time}个備份取代「{name}」無？這下个狀態會先存一份備份，所以做得再改轉來。</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>備份已經還原</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>還原失敗</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>按鈕：{count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>備份</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>還吂有備份。每擺改動後過一下仔就會存一份。</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>刪忒按鈕「{name}」？用復原做得轉來。</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>連頁面「{name}」同上背个東西乜共下刪忒</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>改動無法度儲存，板仔還係原樣。</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>這頁無空格仔，麼个都無貼上。</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>搬到頁面…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>改 PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>這下个 PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>新 PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>再輸一擺新 PIN</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>新 PIN 係 4 到 8 個數字。</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>兩個新 PIN 毋共樣。</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN 改好了。</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN 毋著个次數忒多。{seconds} 秒後再試。</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>編輯模式 {seconds} 秒後結束</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>留在編輯模式</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>格仔大細</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>打開个頁面</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>新頁面</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>頁面名</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>聽看啊</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>資料夾毋做得打開佢自家所在个頁面。</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>該頁面已經無了。</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>這隻掣毋再打開頁面「{name}」以後，就無別个東西通到該位。</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>講話人个性別</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>無設定</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>女性</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>男性</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>愛將「{name}」匯入做新个個人檔案無？</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>印溝通板</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>所有頁面</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>這下顯示个頁面</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>紙</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>格仔摎螢幕共樣</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>每頁印在一張紙項</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}，第 {sheet} 張</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>溝通板已經存做 PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>溝通板印毋出來</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>使用報告</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 日</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 日</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>用著最多个詞</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>每日个詞數</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>對主頁來个：{percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>溝通板項從來毋曾用過个詞</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>匯出 CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>清除紀錄</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>愛清除這隻個人資料个使用紀錄無？清忒就毋能還原。</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>使用紀錄已經清除</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>無痕模式開等：毋會記錄詞語。</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>這段時間無詞語。</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>最近个訊息</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>存做常用句</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>已經存到你个常用句</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>改常用句</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>移上去</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>移下去</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>轉去</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>掃描順序</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>先行後項</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>一項一項掃描</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>揀好以後停一下</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>第一擺撳開關正開始掃描</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>停留選擇</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>高可見度突出顯示</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>這種語言愛用電腦鍵盤同佢个輸入法來打字。</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>雲端伺服器…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>專案地址</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>公開金鑰</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>還吂設定雲端伺服器。</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>地址一定愛用 https:// 開頭（http:// 淨限這台電腦）。</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>伺服器無回應。</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>這毋係 Kalvo 个雲端伺服器，或者金鑰毋著。</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>用分享碼打開…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>分享碼有 8 個字母同數字。</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>無備份用這個分享碼。</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>新个分享碼</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>愛對雲端刪忒備份「{name}」無？佢个分享碼會失效。</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>類別</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>字母鍵个順序</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>照字母順序</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>最常用个排頭前</translation>
    </message>
</context>
</TS>
